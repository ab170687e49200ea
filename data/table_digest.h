#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace db {

// The table in which the shipped database carries the digest of its table HG20615, one row (name, digest).
inline constexpr std::string_view kDigestTableName = "hgflange_digest";

// What the program can say of a table read from a file: it matches the digest the file carries, it no longer
// does (changed or damaged since it was built), or the file carries no digest (a user's own file).
enum class TableState { Verified, ChangedSinceBuilt, Unverified };

// The BLAKE2b-256 digest of a table as it reads: its column names in order, then every row in rowid order,
// each value with its type. Written as "blake2b-256:" and 64 lower-case hex digits. Throws Error.
std::string TableDigest(sqlite3* db, std::string_view schema, std::string_view table, const std::string& context);

}  // namespace db
