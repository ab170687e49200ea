#pragma once

#include "data/database_description.h"

namespace db {

// Prepares each of the database's queries against empty tables made from the descriptions alone, whatever file is
// opened, so that a query naming a column or table the descriptions lack fails at start. Throws ProgramError
// naming the query and what SQLite found wrong ("no such column: FLCLAS"), and for a query whose table is not
// described.
void CheckQueries(const DatabaseDescription& database);

}  // namespace db
