#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/wqcon_ado.h"

namespace lookup {

// What the program knows of the database it opened.
struct DatabaseFacts {
    std::filesystem::path file{};
    bool open = false;
    // "SQLite" or "Access", as the connection read it; empty when it is not open.
    std::string format{};
    // The rows of HG20615 the connection holds; none when they cannot be counted.
    std::optional<long long> rows{};
};

// Counts the table's rows through a cursor of its own, so that LookupRecordset and ListRecordset keep their last
// queries.
DatabaseFacts ReadDatabaseFacts(const db::WqconAdo& ado, const std::filesystem::path& file);

// The About text: the program's name and version, the database and its rows, the data's source, the licence.
std::string AboutText(std::string_view program, const DatabaseFacts& facts, std::string_view licence);

}  // namespace lookup
