// Lookups through the real window and its widgets: one find-button click on each page, from the click until
// every read-out box is filled, and one unit-option click with its reload of the page's rating and size lists.
// The window opens wqmat.mdb beside this executable; run it from the folder that holds the drawings.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "bench/window_benchmarks.h"
#include "ui/wqmain2.h"

namespace {

wqmain2* window = nullptr;

template <class Widget>
Widget& Control(const char* name) {
    return NamedChild<Widget>(*window, name);
}

// Picks the item of the given text, so that the lookup finds its row and shows no message.
bool Choose(const char* list, const char* text) {
    auto& combo = Control<QComboBox>(list);
    const int index = combo.findText(QString::fromUtf8(text));
    combo.setCurrentIndex(index);
    return index >= 0;
}

// Clicks the button once, closing any message box it opens; true when none opened.
bool ClickWithoutMessage(QAbstractButton& button) {
    bool quiet = true;
    QTimer::singleShot(0, window, [&quiet] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            quiet = false;
            message->close();
        }
    });
    button.click();
    QCoreApplication::processEvents();
    return quiet;
}

struct FindCase {
    const char* metricOption;
    const char* rating;
    const char* size;
    const char* facing;
    const char* findButton;
    const char* lastBox;  // the box the lookup fills last
};

constexpr FindCase kFlangeFind{"FLUnit_mm", "FlangePN", "FlangeDN", "FlangeFACING", "Flangefind", "FLWNH"};
constexpr FindCase kBlindFind{"BLUnit_mm", "BLinDPN", "BLinDDN", "BLinDFACING", "Blindfind", "blindNUTWT"};

void FindClick(benchmark::State& state, const FindCase& page) {
    Control<QAbstractButton>(page.metricOption).click();
    if (!Choose(page.rating, "5.0") || !Choose(page.size, "100") || !Choose(page.facing, "RF")) {
        state.SkipWithError("PN 5.0, DN 100 or RF is not in the lists");
        return;
    }
    auto& find = Control<QAbstractButton>(page.findButton);
    auto& lastBox = Control<QLineEdit>(page.lastBox);
    lastBox.clear();
    if (!ClickWithoutMessage(find) || lastBox.text().isEmpty()) {
        state.SkipWithError("the lookup did not fill the read-out boxes");
        return;
    }
    for (auto _ : state) {
        find.click();
    }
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
                 benchmark::RegisterBenchmark("find click/flange page", FindClick, kFlangeFind),
                 benchmark::RegisterBenchmark("find click/blind page", FindClick, kBlindFind),
                 benchmark::RegisterBenchmark("unit click with reload/flange page", UnitClick, "FLUnit_mm",
                                              "FLUnit_in"),
                 benchmark::RegisterBenchmark("unit click with reload/blind page", UnitClick, "BLUnit_mm", "BLUnit_in"),
             }) {
            run->Unit(benchmark::kMicrosecond)->Repetitions(20)->ReportAggregatesOnly(true);
        }
    });
}
