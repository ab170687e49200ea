// Lookups through the real window and its widgets: one find-button click on each page, from the click until
// every read-out box is filled, and one unit-option click with its reload of the page's rating and size lists.
// The window opens wqmat.mdb beside this executable; run it from the folder that holds the drawings.
#include <benchmark/benchmark.h>

#include <QAbstractButton>

#include "bench/window_benchmarks.h"
#include "lookup/page_description.h"
#include "ui/wqmain2.h"

namespace {

wqmain2* window = nullptr;

template <class Widget>
Widget& Control(const char* name) {
    return NamedChild<Widget>(*window, name);
}

void FindClick(benchmark::State& state, lookup::Page page) {
    FindClickOnPage(state, *window, lookup::kWindowPages[lookup::IndexOf(page)], "5.0", "100");
}

// Each click selects the other option of the page, so every click switches the unit system and reloads.
void UnitClick(benchmark::State& state, const char* metricOption, const char* inchOption) {
    QAbstractButton* options[] = {&Control<QAbstractButton>(metricOption), &Control<QAbstractButton>(inchOption)};
    int next = options[0]->isChecked() ? 1 : 0;
    for (auto _ : state) {
        options[next]->click();
        next = 1 - next;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [](wqmain2& mainWindow) {
        window = &mainWindow;
        for (auto* run : {
                 benchmark::RegisterBenchmark("find click/flange page", FindClick, lookup::Page::Flange),
                 benchmark::RegisterBenchmark("find click/blind page", FindClick, lookup::Page::Blind),
                 benchmark::RegisterBenchmark("unit click with reload/flange page", UnitClick, "FLUnit_mm",
                                              "FLUnit_in"),
                 benchmark::RegisterBenchmark("unit click with reload/blind page", UnitClick, "BLUnit_mm", "BLUnit_in"),
             }) {
            run->Unit(benchmark::kMicrosecond)->Repetitions(20)->ReportAggregatesOnly(true);
        }
    });
}
