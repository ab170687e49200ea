#include "lookup/database_joint_source.h"

#include <array>

#include "data/joint_queries.h"
#include "data/joint_tables.h"
#include "data/recordset.h"
#include "data/table_description.h"

namespace lookup {

namespace {

const db::TableDescription* Described(std::string_view table) {
    for (const db::TableDescription& each : db::joint::kTables)
        if (each.name == table) return &each;
    return nullptr;
}

// The first row of the query's result, each of the table's columns as text ("" for an empty cell or a column the
// file lacks); none for an empty result or a query that fails on this file.
std::optional<JointRow> FirstRow(const db::Connection& connection, const db::Query& query,
                                 std::span<const std::string> keys) {
    const db::TableDescription* table = Described(query.table);
    if (!table) return std::nullopt;
    db::Recordset cursor;
    try {
        cursor.open(query, connection, keys);
        if (cursor.isEof()) return std::nullopt;
        JointRow row;
        for (const db::ColumnSpec& column : table->columns) {
            std::string text;
            // A column the file's table lacks is an empty cell.
            try {
                const db::Value& value = cursor.value(column.name);
                text = value.isNull() ? std::string() : value.toText();
            } catch (const db::Error&) {
            }
            row.emplace(std::string(column.name), std::move(text));
        }
        return row;
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

}  // namespace

bool DatabaseJointSource::hasTable(std::string_view table) const {
    const db::Connection* connection = ado_.openConnection();
    return connection && connection->hasTable(table);
}

std::optional<JointRow> DatabaseJointSource::sizeRow(std::string_view table, std::string_view flangeClass,
                                                     std::string_view nps) const {
    if (!hasTable(table)) return std::nullopt;
    const std::array<std::string, 2> keys = {std::string(flangeClass), std::string(nps)};
    return FirstRow(*ado_.openConnection(), db::joint::RowBySize(table), keys);
}

std::optional<JointRow> DatabaseJointSource::ringRow(std::string_view ringNo) const {
    if (!hasTable(db::joint::kRJRing)) return std::nullopt;
    const std::array<std::string, 1> keys = {std::string(ringNo)};
    return FirstRow(*ado_.openConnection(), db::joint::RingByNumber(), keys);
}

db::TableState DatabaseJointSource::tableState(std::string_view table) const {
    const db::Connection* connection = ado_.openConnection();
    return connection ? connection->tableState(table) : db::TableState::Unverified;
}

}  // namespace lookup
