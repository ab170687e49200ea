#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace db {

// A name written as an SQL identifier in double quotes, a quote in it doubled: any table or column name can
// stand in SQL text this way without changing what the SQL does.
std::string QuotedIdentifier(std::string_view name);

// Makes the connection take a double-quoted text always as a name, never as a string where no such name exists,
// so that a quoted name that is misspelt fails instead of reading as a constant text. Throws Error.
void RefuseQuotedStrings(sqlite3* db);

// A text in double quotes, as the messages name a value, a column or a rule; a file's path the same way.
std::string QuotedText(std::string_view text);
std::string Quoted(const std::filesystem::path& file);

}  // namespace db
