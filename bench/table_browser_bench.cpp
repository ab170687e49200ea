// The table browser through the real window and dialog: opening it by its action over the rows of every type's
// table of wqmat.mdb beside this executable, until it has been laid out and painted; and one keystroke into a measurement box over a
// synthetic table of 10,000 rows, from the key until the view has been filtered, sorted by deviation and repainted;
// and one keystroke into the size filter over the same rows.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <string>
#include <vector>

#include "bench/window_benchmarks.h"
#include "data/wqcon_ado.h"
#include "data/hg20615_table.h"
#include "lookup/flange_table.h"
#include "ui/table_browser.h"
#include "ui/wqmain2.h"

namespace {

wqmain2* window = nullptr;

void OpenBrowser(benchmark::State& state) {
    auto& action = NamedChild<QAction>(*window, "tableBrowser");
    for (auto _ : state) {
        action.trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        auto& browser = NamedChild<QDialog>(*window, "tableBrowser");
        const int rows = NamedChild<QTableView>(browser, "tableView").model()->rowCount();
        if (rows == 0) {
            state.SkipWithError("the browser shows no rows: is wqmat.mdb beside the benchmark?");
        }
        state.counters["rows"] = rows;
        // Closed, it goes with its rows.
        browser.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (!window->findChildren<QDialog*>(QStringLiteral("tableBrowser")).isEmpty()) {
        state.SkipWithError("closed table browsers were left behind");
    }
}

// 100 ratings of 100 sizes each, their dimensions spread as over the real classes and sizes.
lookup::FlangeTable SyntheticTable() {
    std::vector<std::vector<db::Value>> rows;
    const auto columns = lookup::FlangeTable::columns();
    for (int rating = 0; rating < 100; ++rating) {
        for (int size = 0; size < 100; ++size) {
            std::vector<db::Value> row(columns.size());
            const double outside = 80 + size * 12 + rating * 0.7;
            const auto set = [&](std::string_view column, db::Value value) {
                row[lookup::FlangeTable::columnIndex(column)] = std::move(value);
            };
            set(db::hg20615::kFLPN, db::Value(std::to_string(rating + 1) + ".0"));
            set(db::hg20615::kFLClass, db::Value(std::to_string(100 + rating * 25)));
            set(db::hg20615::kFLDN, db::Value(std::to_string(10 + size * 5)));
            set(db::hg20615::kFLNPS, db::Value(std::to_string(size / 4) + "-" + std::to_string(size % 4 + 1) + "/8"));
            set(db::hg20615::kFLFACING, db::Value(std::string("RF")));
            set(db::hg20615::kFLD, db::Value(outside));
            set(db::hg20615::kFLK, db::Value(outside * 0.8));
            set(db::hg20615::kFLn, db::Value(static_cast<std::int64_t>(4 + 4 * (size % 6))));
            set(db::hg20615::kFLL, db::Value(15.9 + rating % 10 * 3.2));
            set(db::hg20615::kFLC, db::Value(9.6 + rating * 0.5 + size * 0.3));
            set(db::hg20615::kFLth, db::Value(std::string("1-1/4")));
            set(db::hg20615::kLZRWT, db::Value(0.1 + size * 0.01));
            rows.push_back(std::move(row));
        }
    }
    return lookup::FlangeTable(rows);
}

// One key pressed and released in the box, and what it makes the dialog do, its repainting included.
void Keystroke(QWidget& box, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
    QCoreApplication::processEvents();
}

// One keystroke a run: the box's last digit, a 0, taken back, then typed again.
void TakeBackAndRetypeAZero(benchmark::State& state, QWidget& box) {
    bool typed = true;
    for (auto _ : state) {
        if (typed) {
            Keystroke(box, Qt::Key_Backspace, {});
        } else {
            Keystroke(box, Qt::Key_0, QStringLiteral("0"));
        }
        typed = !typed;
    }
}

// The browser over the synthetic rows, shown, with texts set in some of its boxes, and one keystroke a run in the
// last of them: its last digit, a 0, taken back, then typed again; the rows shown before the first counted.
void KeystrokesOverSyntheticRows(benchmark::State& state, const std::vector<std::pair<const char*, QString>>& texts,
                                 const char* counter) {
    // No row is shown on a page, so the browser needs no database of its own.
    const db::WqconAdo unopened(".");
    auto* browser = new ui::TableBrowser(
        *window, window->pages(), [] () -> const ui::WindowPages& { return window->otherPages(); }, unopened,
        SyntheticTable());
    browser->show();
    QCoreApplication::processEvents();
    QLineEdit* box = nullptr;
    for (const auto& [name, text] : texts) {
        auto* named = browser->findChild<QWidget*>(QString::fromUtf8(name));
        auto* list = qobject_cast<QComboBox*>(named);
        box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(named);
        if (!box) {
            state.SkipWithError("the browser has no box of that name");
            delete browser;
            return;
        }
        box->setText(text);
    }
    QCoreApplication::processEvents();
    state.counters[counter] = NamedChild<QTableView>(*browser, "tableView").model()->rowCount();
    TakeBackAndRetypeAZero(state, *box);
    delete browser;
}

// With K measured, each keystroke in D, a digit taken back ("70") or typed again ("700"), identifies anew over
// every row.
void IdentificationKeystroke(benchmark::State& state) {
    KeystrokesOverSyntheticRows(state, {{"measuredK", QStringLiteral("560")}, {"measuredD", QStringLiteral("700")}},
                                "rows fitting D 700");
}

// With a class typed, each keystroke in the size filter, a digit taken back ("DN 1") or typed again ("DN 10"), reads
// the text anew and filters every row.
void FilterKeystroke(benchmark::State& state) {
    KeystrokesOverSyntheticRows(
        state, {{"filterRating", QStringLiteral("Class 300")}, {"filterSize", QStringLiteral("DN 10")}},
        "rows of Class 300 DN 10");
}

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, [](wqmain2& mainWindow) {
        window = &mainWindow;
        for (auto* run : {
                 benchmark::RegisterBenchmark("open the table browser/every type's rows", OpenBrowser),
                 benchmark::RegisterBenchmark("identification keystroke/10000 rows", IdentificationKeystroke),
                 benchmark::RegisterBenchmark("filter keystroke/10000 rows", FilterKeystroke),
             }) {
            run->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
        }
    });
}
