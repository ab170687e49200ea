#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Creates (or replaces) a SQLite database file and runs the SQL script on it.
void WriteDatabase(const std::filesystem::path& file, const std::string& sqlScript);

// A fresh, empty folder under the system's temporary folder, removed when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
