#include "data/program_database.h"

#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/joint_queries.h"
#include "data/joint_tables.h"

namespace db {

const DatabaseDescription& ProgramDatabase() {
    static const DatabaseDescription database = [] {
        DatabaseDescription described{{hg20615::kTable}, hg20615::AllQueries()};
        described.tables.insert(described.tables.end(), joint::kTables.begin(), joint::kTables.end());
        const std::vector<Query> jointQueries = joint::AllQueries();
        described.queries.insert(described.queries.end(), jointQueries.begin(), jointQueries.end());
        return described;
    }();
    return database;
}

}  // namespace db
