// The joint dialog through the real window: opening it by its action on a found row of wqmat.mdb beside this
// executable, until it has been laid out and painted; and one edit of the bolt stress, from the new value until the
// torque and its assumptions are shown again.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include "bench/window_benchmarks.h"
#include "ui/page_switcher.h"
#include "ui/wqmain2.h"

namespace {

wqmain2* window = nullptr;

// Finds PN 5.0, DN 100, RF on the flange page, brought to the front; false when the lists lack them or nothing was
// found.
bool FindFlangeRow() {
    NamedChild<ui::PageSwitcher>(*window, "wqmain2page").setCurrentIndex(0);
    NamedChild<QAbstractButton>(*window, "FLUnit_mm").click();
    for (const auto& [list, text] : {std::pair{"FlangePN", "5.0"}, {"FlangeDN", "100"}, {"FlangeFACING", "RF"}}) {
        auto& combo = NamedChild<QComboBox>(*window, list);
        combo.setCurrentIndex(combo.findText(QString::fromUtf8(text)));
        if (combo.currentIndex() < 0) return false;
    }
    NamedChild<QAbstractButton>(*window, "Flangefind").click();
    QCoreApplication::processEvents();
    return !NamedChild<QLineEdit>(*window, "FLD").text().isEmpty();
}

void OpenJointDialog(benchmark::State& state) {
    if (!FindFlangeRow()) {
        state.SkipWithError("PN 5.0, DN 100, RF was not found: is wqmat.mdb beside the benchmark?");
        return;
    }
    auto& action = NamedChild<QAction>(*window, "jointDetails");
    for (auto _ : state) {
        action.trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        NamedChild<QDialog>(*window, "jointDialog").close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// Each edit sets the other of two stresses, so every one recomputes.
void EditBoltStress(benchmark::State& state) {
    if (!FindFlangeRow()) {
        state.SkipWithError("PN 5.0, DN 100, RF was not found: is wqmat.mdb beside the benchmark?");
        return;
    }
    NamedChild<QAction>(*window, "jointDetails").trigger();
    QCoreApplication::processEvents();
    auto& dialog = NamedChild<QDialog>(*window, "jointDialog");
    auto& stress = NamedChild<QDoubleSpinBox>(dialog, "boltStress");
    auto& torque = NamedChild<QLineEdit>(dialog, "torqueValue");
    bool high = false;
    for (auto _ : state) {
        stress.setValue(high ? 50 : 40);
        high = !high;
        benchmark::DoNotOptimize(torque.text());
    }
    dialog.close();
}

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [](wqmain2& mainWindow) {
        window = &mainWindow;
        benchmark::RegisterBenchmark("open the joint dialog", OpenJointDialog)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("recompute the torque on an edit", EditBoltStress)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
    });
}
