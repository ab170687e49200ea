#include "data/statement.h"

#include "data/db_error.h"

namespace db {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, &tail) != SQLITE_OK) {
        fail("");
    }
    const std::string_view rest(tail, sql.data() + sql.size() - tail);
    if (statement_ == nullptr || rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        // The destructor does not run for a constructor that throws.
        sqlite3_finalize(statement_);
        throw Error(SQLITE_MISUSE, "Exactly one SQL statement is expected.");
    }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::bindText(int parameter, const std::string& text) {
    if (sqlite3_bind_text(statement_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        fail("");
    }
}

bool Statement::step(const std::string& context) {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        fail(context);
    }
    return false;
}

int Statement::columnCount() const { return sqlite3_column_count(statement_); }

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    return name ? name : "";
}

std::string Statement::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
}

Value Statement::value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return Value(static_cast<std::int64_t>(sqlite3_column_int64(statement_, column)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(statement_, column));
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            return Value(text(column));
        default:
            return Value();
    }
}

void Statement::fail(const std::string& context) const {
    throw Error(sqlite3_extended_errcode(db_), context + sqlite3_errmsg(db_));
}

void Execute(sqlite3* db, std::string_view sql, const std::string& context) {
    Statement statement(db, sql);
    while (statement.step(context)) {
    }
}

}  // namespace db
