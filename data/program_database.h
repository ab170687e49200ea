#pragma once

#include <string_view>

#include "data/database_description.h"

namespace db {

// The program's database file, in its program folder.
inline constexpr std::string_view kDatabaseFileName = "wqmat.mdb";

// What the program's database holds: the table HG20615; the optional tables of the joint, of the slip-on,
// socket-welding, threaded and lap-joint flanges and of the marks of their cells; and the program's queries on them.
const DatabaseDescription& ProgramDatabase();

}  // namespace db
