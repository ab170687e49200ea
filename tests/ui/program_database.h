#pragma once

#include <QDate>
#include <filesystem>
#include <string>

#include "tests/support/fixture_database.h"
#include "ui/window_options.h"

namespace ui_testing {

// The day the test windows date their data sheets.
inline const QDate kSheetDay{2026, 3, 14};

// A scratch folder that stands for the program's folder of one window, so that tests run side by side: the
// window opens its database there and finds the build's Access reader there, linked in. Empty at first: a
// window over it finds no database.
class ScratchProgramFolder {
public:
    ScratchProgramFolder();

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path database() const;
    // The window's options over this folder, with the given limits of opening the database, dating its sheets
    // kSheetDay.
    ui::WindowOptions options(db::OpenLimits limits = {}) const;

private:
    testing_support::ScratchFolder folder_;
};

// Writes a small HG20615 table as the folder's wqmat.mdb: metric ratings 2.0, 5.0, 11.0 (Class 150, 300, 600),
// sizes 15 and 20 (NPS 1/2 and 3/4), facing RF.
void WriteProgramDatabase(const ScratchProgramFolder& folder);
// Writes the table a SQL script makes as the folder's wqmat.mdb.
void WriteProgramDatabase(const ScratchProgramFolder& folder, const std::string& script);

// Puts the shipped table there as the folder's wqmat.mdb: the program's own, or its rows as an Access file.
enum class ShippedForm { Sqlite, Access };
void WriteShippedProgramDatabase(const ScratchProgramFolder& folder, ShippedForm form);

}  // namespace ui_testing
