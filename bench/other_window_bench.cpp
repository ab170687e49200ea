// The window of the other flange types through the real windows: its first opening by the main window's action,
// from the action until the window is shown and painted, over a main window just started; and one find-button
// click on each of its pages, from the click until every read-out box is filled. The windows open wqmat.mdb
// beside this executable; run it from the folder that holds the drawings.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <memory>
#include <string>

#include "bench/window_benchmarks.h"
#include "lookup/other_pages.h"
#include "ui/wqmain2.h"

namespace {

void FirstOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto started = std::make_unique<wqmain2>();
        started->show();
        QCoreApplication::processEvents();
        auto& action = NamedChild<QAction>(*started, "otherFlanges");
        state.ResumeTiming();
        action.trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!NamedChild<QWidget>(*started, "otherFlangesWindow").isVisible()) {
            state.SkipWithError("the other window did not open");
        }
        started.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [](wqmain2& mainWindow) {
        benchmark::RegisterBenchmark("first open of the other window", FirstOpen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        mainWindow.otherPages();
        for (const lookup::PageDescription& page : lookup::kOtherPages) {
            benchmark::RegisterBenchmark(("find click/" + std::string(page.name) + " page").c_str(),
                                         [&page, &mainWindow](benchmark::State& state) {
                                             FindClickOnPage(state, mainWindow, page, "5.0", "50");
                                         })
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(20)
                ->ReportAggregatesOnly(true);
        }
    });
}
