#pragma once

#include <string>

namespace ui_testing {

// Writes a small HG20615 table as wqmat.mdb beside the test executable, where the window opens it:
// metric ratings 2.0, 5.0, 11.0 (Class 150, 300, 600), sizes 15 and 20 (NPS 1/2 and 3/4), facing RF.
void WriteProgramDatabase();
// Writes the table a SQL script makes as wqmat.mdb beside the test executable.
void WriteProgramDatabase(const std::string& script);

// Puts the shipped table where the window opens it: the program's own wqmat.mdb, or its rows as an Access file.
enum class ShippedForm { Sqlite, Access };
void WriteShippedProgramDatabase(ShippedForm form);

// Leaves the window without a database to open.
void RemoveProgramDatabase();

}  // namespace ui_testing
