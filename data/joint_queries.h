#pragma once

#include <string_view>
#include <vector>

#include "data/database_description.h"

namespace db::joint {

// The row of a table keyed by class and size, FLClass and FLNPS bound as ?1 and ?2; none for RJRing.
const Query& RowBySize(std::string_view table);
// The row of RJRing of a ring number, bound as ?1.
const Query& RingByNumber();

// Every query of the joint's tables.
std::vector<Query> AllQueries();

}  // namespace db::joint
