#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/platform/platform.h"
#include "data/table_description.h"
#include "data/table_source.h"
#include "data/table_stream.h"

struct sqlite3;

namespace db {

// The program that reads Access files, installed beside the program itself.
inline constexpr std::string_view kAccessReaderName = "hgflange-mdb-reader";

// The reader of Access files in a program folder; an empty path in a build without the reader, so that the
// connection refuses Access files.
std::filesystem::path AccessReaderIn(const std::filesystem::path& programFolder);

// What the reader may use: far more than a genuine file needs (a few MB and milliseconds), little enough
// that a damaged file which sends it into an endless loop is stopped quickly.
inline constexpr std::size_t kAccessReaderMemoryLimit = 512u * 1024 * 1024;
inline constexpr std::chrono::seconds kAccessReaderTimeLimit{5};

// Reads one table of an Access file by running the reader program in a child process under those limits,
// the file's path passed as an argument. Throws Error, naming the file, when the reader is missing, crashes,
// runs out of memory or time, finds no such table, or sends anything but a well-formed table.
StreamedTable ReadAccessTable(const std::filesystem::path& file, std::string_view table,
                              const std::filesystem::path& reader);

// Reads the described tables of the Access file `file` (already open as `opened`) through the reader into `db`'s
// in-memory database. An optional table the file lacks is no failure; any other failure of the reader is Error,
// as is a missing table that is not optional. Returns what it found of each table, in the order given, and the
// source that reads the file's other tables later, the same way, while the file is unchanged.
OpenedTables ImportAccessTables(sqlite3* db, const std::filesystem::path& file, RegularFile opened,
                                const std::filesystem::path& reader, std::span<const TableDescription> tables);

// Inserts the rows into the existing table `table` of `db`, each cell bound with its own type.
void InsertRows(sqlite3* db, std::string_view table, const StreamedTable& rows, const std::string& context);

}  // namespace db
