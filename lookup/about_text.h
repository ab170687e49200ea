#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/column_names.h"
#include "data/table_digest.h"
#include "data/wqcon_ado.h"

namespace lookup {

// What the database holds of one of the other flange types: whether it has the type's table, its rows and its
// ratings as the standard names them, lowest first.
struct TypeFacts {
    Subject part;
    std::string table;
    bool held = false;
    std::optional<long long> rows{};
    std::vector<std::string> ratings{};
};

// What the program knows of the database it opened.
struct DatabaseFacts {
    std::filesystem::path file{};
    bool open = false;
    // "SQLite" or "Access", as the connection read it; empty when it is not open.
    std::string format{};
    // The rows of HG20615 the connection holds; none when they cannot be counted.
    std::optional<long long> rows{};
    // Whether the table matched its file's digest.
    db::TableState table = db::TableState::Unverified;
    // The table's ratings as the standard names them, "PN 20 (2.0 MPa) / Class 150", lowest first; the first
    // kMostRatingsNamed of them, beside their number.
    std::vector<std::string> ratings{};
    long long ratingCount = 0;
    // The slip-on, socket-welding, threaded and lap-joint flanges, in the order of their pages.
    std::vector<TypeFacts> types{};
};

inline constexpr std::size_t kMostRatingsNamed = 12;

// Counts the table's rows and reads its ratings, and those of each other flange type's table, through cursors of
// its own, so that LookupRecordset and ListRecordset keep their last queries.
DatabaseFacts ReadDatabaseFacts(const db::WqconAdo& ado, const std::filesystem::path& file);

// The About text: the program's name and version, the standard, the database, its rows, ratings and state, the
// other flange types it holds with their rows and ratings and those it lacks, the data's source, the licence.
std::string AboutText(std::string_view program, const DatabaseFacts& facts, std::string_view licence);

}  // namespace lookup
