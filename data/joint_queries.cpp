#include "data/joint_queries.h"

#include <map>

#include "data/joint_tables.h"
#include "data/program_error.h"
#include "data/sql_identifier.h"

namespace db::joint {

namespace {

const std::map<std::string_view, Query>& BySize() {
    static const std::map<std::string_view, Query> queries = [] {
        std::map<std::string_view, Query> made;
        for (const TableDescription& table : kTables) {
            if (table.name == kRJRing) continue;
            made[table.name] = {table.name, "SELECT * FROM " + QuotedIdentifier(table.name) + " WHERE " +
                                                QuotedIdentifier(kFLClass) + " = ?1 AND " + QuotedIdentifier(kFLNPS) +
                                                " = ?2"};
        }
        return made;
    }();
    return queries;
}

}  // namespace

const Query& RowBySize(std::string_view table) {
    const auto found = BySize().find(table);
    if (found == BySize().end()) throw ProgramError("No table of the joint is keyed by size: " + std::string(table));
    return found->second;
}

const Query& RingByNumber() {
    static const Query query{
        kRJRing, "SELECT * FROM " + QuotedIdentifier(kRJRing) + " WHERE " + QuotedIdentifier(kRingNo) + " = ?1"};
    return query;
}

std::vector<Query> AllQueries() {
    std::vector<Query> queries;
    for (const auto& [table, query] : BySize()) queries.push_back(query);
    queries.push_back(RingByNumber());
    return queries;
}

}  // namespace db::joint
