#pragma once

#include <vector>

#include "data/database_description.h"
#include "data/hg20615_queries.h"

namespace db::flange_types {

// The program's queries on the tables of the slip-on, socket-welding, threaded and lap-joint flanges: those of
// the weld-neck table, on each type's own table.
const hg20615::Queries& SlipOnQueries();
const hg20615::Queries& SocketWeldQueries();
const hg20615::Queries& ThreadedQueries();
const hg20615::Queries& LapJointQueries();

// The marks of one row of a type's table: MarkTable, FLClass and FLDN bound as ?1, ?2 and ?3.
const Query& MarksOfRow();
// Every mark of every type's table.
const Query& AllMarks();

// Every query of the four tables and of their marks.
std::vector<Query> AllQueries();

}  // namespace db::flange_types
