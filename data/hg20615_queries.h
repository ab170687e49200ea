#pragma once

#include "data/database_description.h"

namespace db::hg20615 {

// The program's queries on the table HG20615.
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

const Queries& TheQueries();

// Every query of TheQueries().
std::vector<Query> AllQueries();

}  // namespace db::hg20615
