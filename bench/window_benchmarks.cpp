#include "bench/window_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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
