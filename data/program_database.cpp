#include "data/program_database.h"

#include "data/flange_type_queries.h"
#include "data/hg20615_marks_table.h"
#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "data/hg20615lj_table.h"
#include "data/hg20615so_table.h"
#include "data/hg20615sw_table.h"
#include "data/hg20615th_table.h"
#include "data/joint_queries.h"
#include "data/joint_tables.h"

namespace db {

const DatabaseDescription& ProgramDatabase() {
    static const DatabaseDescription database = [] {
        DatabaseDescription described{{hg20615::kTable}, hg20615::AllQueries()};
        described.tables.insert(described.tables.end(), joint::kTables.begin(), joint::kTables.end());
        described.tables.insert(described.tables.end(), {hg20615so::kTable, hg20615sw::kTable, hg20615th::kTable,
                                                         hg20615lj::kTable, hg20615marks::kTable});
        for (const std::vector<Query>& queries : {joint::AllQueries(), flange_types::AllQueries()}) {
            described.queries.insert(described.queries.end(), queries.begin(), queries.end());
        }
        return described;
    }();
    return database;
}

}  // namespace db
