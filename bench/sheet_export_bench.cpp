// Export of one data sheet: the A4 PDF of a weld-neck, a blind and a slip-on flange's row, its drawing painted as
// vector graphics, written to a file in the system's temporary folder as exportSheetPdf writes it once the file is
// chosen. The rows (PN 5.0, DN 100, RF) are read from the wqmat.mdb beside this executable, with their marks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "data/connection.h"
#include "data/program_database.h"
#include "data/recordset.h"
#include "lookup/cell_marks.h"
#include "lookup/found_row.h"
#include "lookup/other_pages.h"
#include "ui/program_folder.h"
#include "ui/sheet_pdf.h"

namespace {

std::optional<lookup::FoundRow> ReadRow(const db::Connection& connection, const lookup::PageDescription& page) {
    db::Recordset cursor;
    const std::array<std::string, 3> keys = {"5.0", "100", "RF"};
    cursor.open(page.queries().rowsByPnAndDn, connection, keys);
    if (cursor.isEof()) {
        return std::nullopt;
    }
    lookup::FoundRow row = lookup::ReadFoundRow(cursor, page, "HG20615");
    lookup::MarkFoundRow(row, connection, page.table);
    return row;
}

void ExportSheet(benchmark::State& state, const std::optional<lookup::FoundRow>& row) {
    const QTemporaryDir folder;
    if (!row || !folder.isValid()) {
        state.SkipWithError("no row PN 5.0, DN 100, RF, or no temporary folder");
        return;
    }
    const QString file = QDir(folder.path()).filePath(QStringLiteral("sheet.pdf"));
    const ui::SheetStamp stamp{QStringLiteral("hgflange"), QDate::currentDate()};
    for (auto _ : state) {
        if (const std::optional<QString> problem = ui::WriteSheetPdf(file, *row, stamp)) {
            state.SkipWithError(problem->toStdString().c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    db::Connection connection;
    try {
        connection.open(ui::ProgramFolder() / db::kDatabaseFileName, db::ProgramDatabase());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const auto weldNeck = ReadRow(connection, lookup::kWindowPages[lookup::IndexOf(lookup::Page::Flange)]);
    const auto blind = ReadRow(connection, lookup::kWindowPages[lookup::IndexOf(lookup::Page::Blind)]);
    const auto slipOn = ReadRow(connection, lookup::kOtherPages[0]);
    for (auto* run : {
             benchmark::RegisterBenchmark("export sheet PDF/weld-neck flange", ExportSheet, weldNeck),
             benchmark::RegisterBenchmark("export sheet PDF/blind flange", ExportSheet, blind),
             benchmark::RegisterBenchmark("export sheet PDF/slip-on flange", ExportSheet, slipOn),
         }) {
        run->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
