#include "data/statement.h"

#include "data/db_error.h"
#include "data/program_error.h"

namespace db {

Statement::Statement(sqlite3* db, std::string_view sql, std::string context) : db_(db), context_(std::move(context)) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, &tail) != SQLITE_OK) {
        fail();
    }
    const std::string_view rest(tail, sql.data() + sql.size() - tail);
    if (statement_ == nullptr || rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        // The destructor does not run for a constructor that throws.
        sqlite3_finalize(statement_);
        throw ProgramError(context_ + "exactly one SQL statement is expected: " + std::string(sql));
    }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::bindText(int parameter, std::string_view text) {
    check(sqlite3_bind_text(statement_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void Statement::bindInteger(int parameter, std::int64_t integer) {
    check(sqlite3_bind_int64(statement_, parameter, integer));
}

void Statement::bindReal(int parameter, double real) { check(sqlite3_bind_double(statement_, parameter, real)); }

void Statement::bindNull(int parameter) { check(sqlite3_bind_null(statement_, parameter)); }

void Statement::bind(int parameter, const Cell& cell) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                bindInteger(parameter, v);
            } else if constexpr (std::is_same_v<T, double>) {
                bindReal(parameter, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                bindText(parameter, v);
            } else {
                bindNull(parameter);
            }
        },
        cell);
}

bool Statement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        fail();
    }
    return false;
}

void Statement::reset() {
    // sqlite3_reset repeats the last step's error, which step() has already reported.
    sqlite3_reset(statement_);
}

void Statement::clearBindings() { sqlite3_clear_bindings(statement_); }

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

void Statement::check(int rc) const {
    if (rc != SQLITE_OK) {
        fail();
    }
}

void Statement::fail() const {
    const int code = sqlite3_extended_errcode(db_);
    // A parameter that the statement does not have, or a call out of order, is the caller's fault, never the data's.
    if (code == SQLITE_MISUSE || code == SQLITE_RANGE) {
        throw ProgramError(context_ + sqlite3_errmsg(db_));
    }
    throw Error(code, context_ + sqlite3_errmsg(db_));
}

void Execute(sqlite3* db, std::string_view sql, const std::string& context) {
    Statement statement(db, sql, context);
    while (statement.step()) {
    }
}

}  // namespace db
