#pragma once

// Everything the data layer asks of the operating system: files opened for reading and their identity, the
// names SQLite opens database files by, and child processes. The implementation files of this folder are the
// only ones of the data layer that call the system; a port replaces them and compiles the rest unchanged.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3_vfs;

namespace db {

// The path as UTF-8, the encoding SQLite and the program's messages take, whatever the system's own is.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A file or folder the system holds open for this process, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    void reset() noexcept;

private:
    int fd_;
};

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
std::optional<FileIdentity> CurrentIdentity(const std::filesystem::path& path);

// The name under which SQLite is to open a database file, and the VFS to open it with.
struct SqlitePath {
    // The file's own path, symbolic links resolved: its journal, WAL and shared-memory files lie beside it.
    std::filesystem::path real;
    // UTF-8.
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

// Run as root, SQLite gives the journal, WAL and shared-memory files it opens the database's owner, even on
// a read-only connection; a reader must not change them. While one of these lives, SQLite's default VFS
// changes no file's owner, for all its connections (the program has one). Throws FileOpenError when the VFS
// refuses.
class FileOwnersKept {
public:
    FileOwnersKept();
    ~FileOwnersKept();
    FileOwnersKept(const FileOwnersKept&) = delete;
    FileOwnersKept& operator=(const FileOwnersKept&) = delete;

private:
    sqlite3_vfs* vfs_;
    void (*previous_)() = nullptr;
};

// What a child process may use, and how much of its output is kept.
struct ProcessLimits {
    std::size_t memoryBytes;
    std::chrono::seconds time;
    // More on standard output than this stops the child as flooding.
    std::size_t maxOutputBytes;
    // Only the end of standard error is kept, at most this much.
    std::size_t keptErrorBytes;
};

// How a run of a child process ended, in the same terms on every system.
struct ProcessRun {
    // Empty when it started; otherwise why it could not (empty reason when the program could not be run).
    std::optional<std::string> notStarted;
    // The exit code, when it ended by itself.
    std::optional<int> exitCode;
    // The signal (or the system's like of it) that ended it.
    std::optional<int> signal;
    // It ran out of time: the clock or its processor time.
    bool timedOut = false;
    // It wrote more than maxOutputBytes and was stopped.
    bool floodedOutput = false;
    std::size_t peakMemoryBytes = 0;
    std::string output;
    std::string errors;
};

// True when the program exists and this process may run it.
bool IsRunnable(const std::filesystem::path& program);

// Runs a program in a child process, its arguments passed as they are (no shell), its standard input empty,
// under the limits: memory, processor and clock time, no core file, no file written. Collects what it
// writes on its standard output and error, and stops it when the time is up.
ProcessRun RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const ProcessLimits& limits);

}  // namespace db
