#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace db {

// A name written as an SQL identifier in double quotes, a quote in it doubled: any table or column name can
// stand in SQL text this way without changing what the SQL does.
std::string QuotedIdentifier(std::string_view name);

// A file's path in double quotes, as the messages name it.
std::string Quoted(const std::filesystem::path& file);

}  // namespace db
