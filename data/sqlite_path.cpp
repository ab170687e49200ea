#include "data/sqlite_path.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "data/regular_file.h"

namespace db {

namespace {

// The longest name SQLite forms from the database's own.
constexpr std::string_view kLongestSuffix = "-journal";

int FullPathnameAsGiven(sqlite3_vfs*, const char* name, int size, char* out) {
    const std::size_t length = std::strlen(name);
    if (name[0] != '/' || length + 1 > static_cast<std::size_t>(size)) {
        return SQLITE_CANTOPEN;
    }
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

// The default VFS with the resolving of names left out.
const char* FolderDescriptorVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs copy = *sqlite3_vfs_find(nullptr);
        copy.zName = "hgflange-folder-descriptor";
        copy.xFullPathname = FullPathnameAsGiven;
        copy.pNext = nullptr;
        return copy;
    }();
    static const int registered = sqlite3_vfs_register(&vfs, 0);
    if (registered != SQLITE_OK) {
        throw FileOpenError(std::string("its path is too long, and ") + sqlite3_errstr(registered));
    }
    return vfs.zName;
}

bool Fits(std::string_view name) {
    return name.size() + kLongestSuffix.size() < static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

}  // namespace

SqlitePath SqlitePathFor(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    if (error) {
        throw FileOpenError(error.message());
    }
    if (Fits(real.string())) {
        return {real, real.string(), "", FileDescriptor()};
    }
    FileDescriptor folder(::open(real.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        throw FileOpenError(std::strerror(errno));
    }
    std::string name = "/proc/self/fd/" + std::to_string(folder.get()) + "/" + real.filename().string();
    if (!Fits(name)) {
        throw FileOpenError("its file name is too long for SQLite");
    }
    return {real, std::move(name), FolderDescriptorVfs(), std::move(folder)};
}

}  // namespace db
