#include "data/program_database.h"

#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"

namespace db {

const DatabaseDescription& ProgramDatabase() {
    static const DatabaseDescription database{{hg20615::kTable}, hg20615::AllQueries()};
    return database;
}

}  // namespace db
