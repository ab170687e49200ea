#include "bench/window_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <memory>

#include "ui/wqmain2.h"

int RunWindowBenchmarks(int argc, char** argv, const std::function<void(wqmain2& window)>& registerAll) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const auto window = std::make_unique<wqmain2>();
    window->show();
    QCoreApplication::processEvents();
    registerAll(*window);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

bool ChooseItem(QComboBox& list, const char* text) {
    const int index = list.findText(QString::fromUtf8(text));
    list.setCurrentIndex(index);
    return index >= 0;
}

bool ClickWithoutMessage(QAbstractButton& button) {
    bool quiet = true;
    QTimer::singleShot(0, &button, [&quiet] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            quiet = false;
            message->close();
        }
    });
    button.click();
    QCoreApplication::processEvents();
    return quiet;
}
