#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace db {
class Connection;
}

namespace testing_support {

// Creates (or replaces) a SQLite database file and runs the SQL script on it.
void WriteDatabase(const std::filesystem::path& file, const std::string& sqlScript);

// The texts of one column over every row of a query's result.
std::vector<std::string> ColumnTexts(const db::Connection& connection, const std::string& sql, const std::string& column,
                                     const std::vector<std::string>& parameters = {});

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
