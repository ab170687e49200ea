#include "data/recordset.h"

#include "data/ascii_case.h"
#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_error.h"
#include "data/statement.h"

namespace db {

void Recordset::requireUnopened(const Connection& connection) const {
    if (open_) {
        throw ProgramError("The cursor is already open; a new query takes a new cursor.");
    }
    if (!connection.isOpen()) {
        throw Error(kErrConnectionClosed, "The connection to the database is not open.");
    }
}

void Recordset::open(const Query& query, const Connection& connection, std::span<const std::string> parameters) {
    requireUnopened(connection);
    Statement& statement = connection.prepared(query);
    // The prepared statement serves every cursor of its query: it is left reset, without bindings.
    struct Rewind {
        Statement& statement;
        ~Rewind() {
            statement.reset();
            statement.clearBindings();
        }
    } rewind{statement};
    read(statement, parameters);
}

void Recordset::open(std::string_view sql, const Connection& connection, std::span<const std::string> parameters) {
    requireUnopened(connection);
    Statement statement(connection.handle(), sql, "The query failed: ");
    read(statement, parameters);
}

void Recordset::read(Statement& statement, std::span<const std::string> parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        statement.bindText(static_cast<int>(i + 1), parameters[i]);
    }
    std::vector<std::vector<Value>> rows;
    while (statement.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(statement.columnCount()));
        for (int column = 0; column < statement.columnCount(); ++column) {
            row.push_back(statement.value(column));
        }
        rows.push_back(std::move(row));
    }
    columns_.clear();
    for (int column = 0; column < statement.columnCount(); ++column) {
        columns_.push_back(statement.columnName(column));
    }
    rows_ = std::move(rows);
    position_ = 0;
    open_ = true;
}

void Recordset::requireOpen() const {
    if (!open_) {
        throw Error(kErrCursorClosed, "Operation is not allowed when the object is closed.");
    }
}

bool Recordset::isEof() const {
    requireOpen();
    return position_ >= rows_.size();
}

bool Recordset::isBof() const {
    requireOpen();
    return rows_.empty();
}

const Value& Recordset::value(std::string_view column) const {
    if (isEof()) {
        throw Error(kErrNoCurrentRow, "Either BOF or EOF is True: there is no current row.");
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (EqualsIgnoringCase(columns_[i], column)) {
            return rows_[position_][i];
        }
    }
    throw Error(kErrColumnNotFound, "Item cannot be found in the collection: no column " + std::string(column) + ".");
}

void Recordset::moveNext() {
    if (isEof()) {
        throw Error(kErrNoCurrentRow, "Either BOF or EOF is True: there is no current row.");
    }
    ++position_;
}

}  // namespace db
