#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/file_descriptor.h"

namespace db {

// What tells one state of a file from another: the file itself (device and inode), its size and the time it
// was last written. A file rewritten in place or replaced by another under the same name differs.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};

// Why a file could not be opened, in words ("permission denied", "it is a named pipe, not a file").
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file opened for reading. Opening never blocks: a named pipe without a writer, a device or a
// socket is refused at once, as is a folder.
class RegularFile {
public:
    // Throws FileOpenError naming the real cause: missing, permission denied, not a regular file...
    explicit RegularFile(const std::filesystem::path& path);

    int descriptor() const { return fd_.get(); }
    FileIdentity identity() const;
    // Up to `size` bytes from `offset`; fewer at the end of the file. Throws FileOpenError when reading fails.
    std::string read(std::uint64_t offset, std::size_t size) const;

private:
    FileDescriptor fd_;
};

// The identity of the file at `path` now (symbolic links followed), or nothing when there is none.
bool CurrentIdentity(const std::filesystem::path& path, FileIdentity& identity);

}  // namespace db
