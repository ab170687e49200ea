#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/table_description.h"

namespace db {

// One of the program's own queries: its SQL text and the described table it reads. Every query the program runs
// is one of these, prepared when the database opens.
struct Query {
    std::string_view table;
    std::string sql;
};

// What a database holds for the program: its tables and the queries the program runs on them.
struct DatabaseDescription {
    std::vector<TableDescription> tables;
    std::vector<Query> queries;
};

}  // namespace db
