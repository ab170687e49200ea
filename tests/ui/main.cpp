#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[]) {
    // Headless unless told otherwise, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::setlocale(LC_ALL, "C");
    QApplication application(argc, argv);
    QApplication::setApplicationName("hgflange");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
