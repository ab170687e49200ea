#include "data/flange_type_queries.h"

#include "data/hg20615_marks_table.h"
#include "data/hg20615lj_table.h"
#include "data/hg20615so_table.h"
#include "data/hg20615sw_table.h"
#include "data/hg20615th_table.h"
#include "data/sql_identifier.h"

namespace db::flange_types {

const hg20615::Queries& SlipOnQueries() {
    static const hg20615::Queries queries = hg20615::QueriesOn(hg20615so::kName);
    return queries;
}

const hg20615::Queries& SocketWeldQueries() {
    static const hg20615::Queries queries = hg20615::QueriesOn(hg20615sw::kName);
    return queries;
}

const hg20615::Queries& ThreadedQueries() {
    static const hg20615::Queries queries = hg20615::QueriesOn(hg20615th::kName);
    return queries;
}

const hg20615::Queries& LapJointQueries() {
    static const hg20615::Queries queries = hg20615::QueriesOn(hg20615lj::kName);
    return queries;
}

const Query& MarksOfRow() {
    using namespace hg20615marks;
    static const Query query{kName, "SELECT * FROM " + QuotedIdentifier(kName) + " WHERE " +
                                        QuotedIdentifier(kMarkTable) + " = ?1 AND " +
                                        QuotedIdentifier(hg20615::kFLClass) + " = ?2 AND " +
                                        QuotedIdentifier(hg20615::kFLDN) + " = ?3"};
    return query;
}

const Query& AllMarks() {
    static const Query query{hg20615marks::kName, "SELECT * FROM " + QuotedIdentifier(hg20615marks::kName)};
    return query;
}

std::vector<Query> AllQueries() {
    std::vector<Query> all;
    for (const hg20615::Queries* queries :
         {&SlipOnQueries(), &SocketWeldQueries(), &ThreadedQueries(), &LapJointQueries()}) {
        const std::vector<Query> ofTable = hg20615::AllQueries(*queries);
        all.insert(all.end(), ofTable.begin(), ofTable.end());
    }
    all.push_back(MarksOfRow());
    all.push_back(AllMarks());
    return all;
}

}  // namespace db::flange_types
