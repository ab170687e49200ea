#pragma once

#include "data/database_description.h"

namespace db::hg20615 {

// The program's queries on the table HG20615, or on a table of another flange type, which has its keys.
struct Queries {
    Query distinctPn;
    Query distinctClass;
    Query distinctDn;
    Query distinctNps;
    // The distinct DN, ordered by DN as text.
    Query dnInOrder;
    // The rows of a rating, a size and a facing, bound as ?1, ?2 and ?3.
    Query rowsByPnAndDn;
    Query rowsByClassAndNps;
    // The number of rows, as the column "n".
    Query rowCount;
    // The distinct pairs of PN and Class, in the order of their numbers.
    Query ratingsInOrder;
    Query allRows;
};

// The queries on a table with HG20615's keys.
Queries QueriesOn(std::string_view table);

const Queries& TheQueries();

// Every query of TheQueries(), or of the queries given.
std::vector<Query> AllQueries();
std::vector<Query> AllQueries(const Queries& queries);

}  // namespace db::hg20615
