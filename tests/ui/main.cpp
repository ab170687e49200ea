#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // Headless unless told otherwise, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's file dialog keeps its history in the user's configuration folder; the tests' goes to a scratch one.
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    std::setlocale(LC_ALL, "C");
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"hgflange"_s);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
