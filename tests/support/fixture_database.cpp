#include "tests/support/fixture_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "data/database_handle.h"
#include "data/platform/platform.h"
#include "data/recordset.h"

namespace testing_support {

void WriteDatabase(const std::filesystem::path& file, const std::string& sqlScript) {
    std::filesystem::remove(file);
    const db::DatabaseHandle db = db::OpenDatabase(db::Utf8(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                                   "cannot create " + db::Utf8(file) + ": ");
    char* message = nullptr;
    const int rc = sqlite3_exec(db.get(), sqlScript.c_str(), nullptr, nullptr, &message);
    const std::string error = message ? message : "";
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
        throw std::runtime_error("fixture SQL failed: " + error);
    }
}

std::vector<std::string> ColumnTexts(const db::Connection& connection, const std::string& sql, const std::string& column,
                                     const std::vector<std::string>& parameters) {
    db::Recordset cursor;
    cursor.open(sql, connection, parameters);
    std::vector<std::string> values;
    for (; !cursor.isEof(); cursor.moveNext()) {
        values.push_back(cursor.value(column).toText());
    }
    return values;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("hgflange-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
