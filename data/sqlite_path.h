#pragma once

#include <filesystem>
#include <string>

#include "data/file_descriptor.h"

namespace db {

// The name under which SQLite is to open a database file, and the VFS to open it with.
struct SqlitePath {
    // The file's own path, symbolic links resolved: its journal, WAL and shared-memory files lie beside it.
    std::filesystem::path real;
    std::string name;
    // Empty for SQLite's default VFS.
    std::string vfs;
    // Held open while SQLite uses the name.
    FileDescriptor folder;
};

// SQLite's unix VFS takes names of at most 512 bytes, the database's and those of its journal, WAL and
// shared-memory files beside it. A longer path is reached through a descriptor of the file's real folder, as
// /proc/self/fd/N/wqmat.mdb, with a VFS that keeps that name as it is (the default one would resolve the
// link back to the long path), so the journal, WAL and shared-memory names still resolve beside the real
// file. Throws FileOpenError.
SqlitePath SqlitePathFor(const std::filesystem::path& file);

}  // namespace db
