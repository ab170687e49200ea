#include "data/hg20615_queries.h"

#include <array>

#include "data/hg20615_table.h"
#include "data/sql_identifier.h"

namespace db::hg20615 {

namespace {

std::string Name(std::string_view name) { return QuotedIdentifier(name); }

std::string Qualified(std::string_view column) { return Name(kName) + "." + Name(column); }

Query Distinct(std::string_view column) { return {kName, "SELECT distinct " + Name(column) + " FROM " + Name(kName)}; }

Query RowsBy(std::string_view rating, std::string_view size) {
    return {kName, "SELECT * FROM " + Name(kName) + " WHERE " + Name(rating) + " = ?1 AND " + Name(size) +
                       " = ?2 AND " + Name(kFLFACING) + " = ?3"};
}

}  // namespace

const Queries& TheQueries() {
    static const Queries queries{
        .distinctPn = Distinct(kFLPN),
        .distinctClass = Distinct(kFLClass),
        .distinctDn = Distinct(kFLDN),
        .distinctNps = Distinct(kFLNPS),
        .dnInOrder = {kName,
                      "SELECT distinct " + Qualified(kFLDN) + " FROM " + Name(kName) + " order By " + Qualified(kFLDN)},
        .rowsByPnAndDn = RowsBy(kFLPN, kFLDN),
        .rowsByClassAndNps = RowsBy(kFLClass, kFLNPS),
        .rowCount = {kName, "SELECT COUNT(*) AS n FROM " + Name(kName)},
        .ratingsInOrder = {kName, "SELECT DISTINCT " + Name(kFLPN) + ", " + Name(kFLClass) + " FROM " + Name(kName) +
                                      " ORDER BY CAST(" + Name(kFLPN) + " AS REAL), CAST(" + Name(kFLClass) +
                                      " AS REAL), " + Name(kFLPN) + ", " + Name(kFLClass)},
        .allRows = {kName, "SELECT * FROM " + Name(kName)},
    };
    return queries;
}

std::vector<Query> AllQueries() {
    const Queries& q = TheQueries();
    const std::array all = {q.distinctPn,    q.distinctClass,     q.distinctDn, q.distinctNps,    q.dnInOrder,
                            q.rowsByPnAndDn, q.rowsByClassAndNps, q.rowCount,   q.ratingsInOrder, q.allRows};
    // Every member of Queries is listed: a query left out would not be prepared, and would fail only when run.
    static_assert(sizeof(all) == sizeof(Queries));
    return {all.begin(), all.end()};
}

}  // namespace db::hg20615
