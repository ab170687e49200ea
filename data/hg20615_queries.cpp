#include "data/hg20615_queries.h"

#include <array>

#include "data/hg20615_table.h"
#include "data/sql_identifier.h"

namespace db::hg20615 {

namespace {

std::string Name(std::string_view name) { return QuotedIdentifier(name); }

}  // namespace

Queries QueriesOn(std::string_view table) {
    const std::string from = " FROM " + Name(table);
    const auto qualified = [&](std::string_view column) { return Name(table) + "." + Name(column); };
    const auto distinct = [&](std::string_view column) -> Query {
        return {table, "SELECT distinct " + Name(column) + from};
    };
    const auto rowsBy = [&](std::string_view rating, std::string_view size) -> Query {
        return {table, "SELECT *" + from + " WHERE " + Name(rating) + " = ?1 AND " + Name(size) + " = ?2 AND " +
                           Name(kFLFACING) + " = ?3"};
    };
    return {
        .distinctPn = distinct(kFLPN),
        .distinctClass = distinct(kFLClass),
        .distinctDn = distinct(kFLDN),
        .distinctNps = distinct(kFLNPS),
        .dnInOrder = {table, "SELECT distinct " + qualified(kFLDN) + from + " order By " + qualified(kFLDN)},
        .rowsByPnAndDn = rowsBy(kFLPN, kFLDN),
        .rowsByClassAndNps = rowsBy(kFLClass, kFLNPS),
        .rowCount = {table, "SELECT COUNT(*) AS n" + from},
        .ratingsInOrder = {table, "SELECT DISTINCT " + Name(kFLPN) + ", " + Name(kFLClass) + from + " ORDER BY CAST(" +
                                      Name(kFLPN) + " AS REAL), CAST(" + Name(kFLClass) + " AS REAL), " + Name(kFLPN) +
                                      ", " + Name(kFLClass)},
        .allRows = {table, "SELECT *" + from},
    };
}

const Queries& TheQueries() {
    static const Queries queries = QueriesOn(kName);
    return queries;
}

std::vector<Query> AllQueries() { return AllQueries(TheQueries()); }

std::vector<Query> AllQueries(const Queries& q) {
    const std::array all = {q.distinctPn,    q.distinctClass,     q.distinctDn, q.distinctNps,    q.dnInOrder,
                            q.rowsByPnAndDn, q.rowsByClassAndNps, q.rowCount,   q.ratingsInOrder, q.allRows};
    // Every member of Queries is listed: a query left out would not be prepared, and would fail only when run.
    static_assert(sizeof(all) == sizeof(Queries));
    return {all.begin(), all.end()};
}

}  // namespace db::hg20615
