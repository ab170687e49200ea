#include "data/sqlite_import.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>
#include <vector>

#include "data/db_error.h"
#include "data/memory_table.h"
#include "data/sql_identifier.h"
#include "data/statement.h"
#include "data/table_digest.h"

namespace db {

namespace {

// How SQLite is asked to read the file.
enum class ReadMode {
    // A rollback journal: SQLite's shared lock and its check for an unfinished write.
    Locked,
    // A WAL with its shared-memory file: both read as they are, never created or initialised.
    SharedMemoryReadOnly,
    // Nothing beside the file that could hold a change (no journal, no WAL): the file alone, without locks,
    // and then checked to be unchanged.
    Unlocked,
};

// SQLite reads a WAL file beside the database even when the database's header names a rollback journal.
std::optional<FileIdentity> FileBeside(const std::filesystem::path& real, std::string_view suffix) {
    std::filesystem::path beside = real;
    beside += suffix;
    return CurrentIdentity(beside);
}

// What tells one state of the database's content from another: the identities of the file, its WAL and its
// rollback journal (the shared-memory file is left out, as other programs change it by merely reading), and
// the headers of the file and of its WAL, which every change made through SQLite alters even where the system
// keeps the time of a change too coarsely to tell two changes apart: the file's change counter, the WAL's
// salts.
struct FileState {
    std::optional<FileIdentity> file;
    std::optional<FileIdentity> wal;
    std::optional<FileIdentity> journal;
    std::string header;
    std::string walHeader;

    bool operator==(const FileState&) const = default;
};

// The header as the file open since `opened` reads it; the WAL's as it reads now. Throws FileOpenError.
FileState StateOf(const std::filesystem::path& real, const RegularFile& opened) {
    FileState state{CurrentIdentity(real), FileBeside(real, "-wal"), FileBeside(real, "-journal"), opened.read(0, 100),
                    ""};
    if (state.wal) {
        std::filesystem::path wal = real;
        wal += "-wal";
        try {
            state.walHeader = RegularFile(wal).read(0, 32);
        } catch (const FileOpenError&) {
            // A WAL this program cannot read is one SQLite cannot read either: reading the file then fails.
        }
    }
    return state;
}

std::int64_t SizeOf(const std::optional<FileIdentity>& file) { return file ? file->size : 0; }

std::string Name(const std::filesystem::path& file, std::string_view suffix) {
    return Utf8(file.filename()) + std::string(suffix);
}

const char* kWhatToDo =
    " Open it once with the program that changed it, or with sqlite3, as a user who may change it, and start "
    "again.";

ReadMode ChooseReadMode(const std::filesystem::path& file, const std::filesystem::path& real, const FileState& state) {
    const std::string_view header = state.header;
    // Bytes 18 and 19 of the header are 2 for a database in WAL mode, 1 for a rollback journal.
    const bool walFormat = header.size() >= 20 && (header[18] == 2 || header[19] == 2);
    if (!walFormat && !state.wal) {
        return ReadMode::Locked;
    }
    if (state.wal && FileBeside(real, "-shm")) {
        return ReadMode::SharedMemoryReadOnly;
    }
    if (SizeOf(state.wal) == 0 && SizeOf(state.journal) == 0) {
        return ReadMode::Unlocked;
    }
    // A read-only connection would create the shared-memory file; without it the WAL cannot be read.
    throw Error(SQLITE_CANTOPEN, "Cannot read the database " + Quoted(file) +
                                     ": it was left half-written by a program that stopped before its last "
                                     "changes were written into the file. They are in " +
                                     Name(file, "-wal") + ", which cannot be read without creating " +
                                     Name(file, "-shm") + " beside it." + kWhatToDo);
}

std::string Uri(const SqlitePath& path, ReadMode mode) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    uri += "?mode=ro";
    if (mode == ReadMode::SharedMemoryReadOnly) {
        uri += "&readonly_shm=1";
    } else if (mode == ReadMode::Unlocked) {
        uri += "&immutable=1";
    }
    if (!path.vfs.empty()) {
        uri += "&vfs=" + path.vfs;
    }
    return uri;
}

// "HG20615", or "HG20615 or X": the tables that may be a view that never ends.
std::string EitherTable(std::span<const TableDescription> tables) {
    std::string names;
    for (const TableDescription& table : tables) {
        names += (names.empty() ? "" : " or ") + std::string(table.name);
    }
    return names;
}

// The failures of reading that are the file's state or the limits, said plainly; any other stays as it is.
Error Explained(const Error& error, const std::filesystem::path& file, std::span<const TableDescription> tables,
                const OpenLimits& limits) {
    const std::string reading = "Cannot read the database " + Quoted(file) + ": ";
    const int number = error.number();
    // The low byte is the primary result code of an extended one: SQLITE_BUSY_RECOVERY, _SNAPSHOT, _TIMEOUT.
    if ((number & 0xFF) == SQLITE_BUSY) {
        return Error(number, reading + "it is being changed by another program, which did not finish within " +
                                 DurationText(limits.writerWait) +
                                 ". Close that program, or wait until it has finished, and start again.");
    }
    if (number == SQLITE_READONLY_ROLLBACK) {
        return Error(number, reading +
                                 "it was left half-written by a program that stopped while changing it. "
                                 "Undoing that change (kept in " +
                                 Name(file, "-journal") + ") means writing beside it." + kWhatToDo);
    }
    if (number == SQLITE_INTERRUPT) {
        return Error(number, reading + "checking and copying its table took longer than " +
                                 DurationText(limits.readTime) + "; the file may be damaged, or " +
                                 EitherTable(tables) + " may be a view that never ends.");
    }
    if (number == SQLITE_NOMEM || number == SQLITE_IOERR_NOMEM) {
        return Error(number, reading + "copying its table needed more than " +
                                 std::to_string(limits.memoryBytes / (1024 * 1024)) +
                                 " MB of memory; the file may be damaged, or " + EitherTable(tables) +
                                 " may be a view that never ends.");
    }
    return error;
}

std::optional<std::string> StoredDigest(sqlite3* db, const std::filesystem::path& file, std::string_view table) {
    Statement exists(db, "SELECT 1 FROM src.sqlite_schema WHERE name = ?1 COLLATE NOCASE",
                     "Cannot read the table list of " + Quoted(file) + ": ");
    exists.bindText(1, kDigestTableName);
    if (!exists.step()) {
        return std::nullopt;
    }
    try {
        Statement digest(db, "SELECT digest FROM src." + QuotedIdentifier(kDigestTableName) + " WHERE name = ?1");
        digest.bindText(1, table);
        return digest.step() ? digest.text(0) : std::string();
    } catch (const Error&) {
        // A digest that cannot be read does not match.
        return std::string();
    }
}

// The file attached as "src" in one read transaction of `db`, which covers the copies into the in-memory
// database too: a failure undoes them, ends the transaction and detaches the file.
class AttachedFile {
public:
    AttachedFile(sqlite3* db, const std::filesystem::path& file, const std::string& uri) : db_(db) {
        Statement attach(db, "ATTACH DATABASE ?1 AS src");
        attach.bindText(1, uri);
        try {
            attach.step();
        } catch (const Error& error) {
            // SQLite's own message repeats the path.
            throw Error(error.number(),
                        "Cannot open the database " + Quoted(file) + ": " + sqlite3_errstr(error.number()) + ".");
        }
        try {
            Execute(db, "BEGIN", "");
        } catch (const Error&) {
            detach();
            throw;
        }
    }
    ~AttachedFile() {
        if (db_) {
            // Already failing: a transaction SQLite ended by itself cannot be rolled back, which changes nothing.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            detach();
        }
    }
    AttachedFile(const AttachedFile&) = delete;
    AttachedFile& operator=(const AttachedFile&) = delete;

    void commit() {
        Execute(db_, "COMMIT", "");
        Execute(std::exchange(db_, nullptr), "DETACH DATABASE src", "");
    }

private:
    void detach() {
        // A file left attached makes the next read of a table fail at its ATTACH, saying so.
        sqlite3_exec(db_, "DETACH DATABASE src", nullptr, nullptr, nullptr);
    }

    sqlite3* db_;
};

// The check of a table's pages in the attached file, and its indexes'; of the whole file for a view, which may read
// any of its tables.
void CheckPages(sqlite3* db, const std::filesystem::path& file, std::string_view table) {
    Statement kind(db, "SELECT type FROM src.sqlite_schema WHERE name = ?1 COLLATE NOCASE",
                   "Cannot read the table list of " + Quoted(file) + ": ");
    kind.bindText(1, table);
    const bool view = kind.step() && kind.text(0) == "view";
    Statement check(db, "PRAGMA src.quick_check" + (view ? std::string() : "(" + QuotedIdentifier(table) + ")"),
                    "The database " + Quoted(file) + " is damaged: ");
    while (check.step()) {
        std::string finding = check.text(0);
        if (finding != "ok") {
            // The check names the schema it read, which is the program's own name for the file.
            const std::string schema = "*** in database src ***\n";
            if (finding.starts_with(schema)) {
                finding.erase(0, schema.size());
            }
            throw Error(SQLITE_CORRUPT, "The database " + Quoted(file) + " is damaged: " + finding);
        }
    }
}

// Copies one table of the attached file, its pages checked first, with the digest the file carries for it.
ImportedTable CopyTable(sqlite3* db, const std::filesystem::path& file, const TableDescription& table) {
    ImportedTable found;
    found.description = &table;
    std::vector<std::string> columns;
    {
        Statement info(
            db, "PRAGMA src.table_info(" + QuotedIdentifier(table.name) + ")",
            "Cannot read the columns of the table " + std::string(table.name) + " of " + Quoted(file) + ": ");
        while (info.step()) {
            columns.push_back(info.text(1));
        }
    }
    if (columns.empty()) {
        if (table.optional) {
            return found;
        }
        throw Error(kErrTableMissing, MissingTableText(file, table.name));
    }
    CheckPages(db, file, table.name);
    CreateMemoryTable(db, table, columns, file);
    const std::string name = QuotedIdentifier(table.name);
    Execute(db, "INSERT INTO main." + name + " SELECT * FROM src." + name, TableContext(table.name, file));
    found.present = true;
    found.storedDigest = StoredDigest(db, file, table.name);
    return found;
}

// One consistent read: the tables, their checks and digests in one read transaction of the attached file.
std::vector<ImportedTable> CopyOnce(sqlite3* db, const std::filesystem::path& file, const std::string& uri,
                                    std::span<const TableDescription> tables) {
    AttachedFile src(db, file, uri);
    std::vector<ImportedTable> imported;
    for (const TableDescription& table : tables) {
        imported.push_back(CopyTable(db, file, table));
    }
    src.commit();
    return imported;
}

// The file as the open read it: a later table is read the same way, and only from that state of the file.
// The file stays open, and with it the folder SQLite reaches a long path through, so that neither can be
// replaced by another that happens to look the same.
class SqliteSource final : public TableSource {
public:
    SqliteSource(std::filesystem::path file, RegularFile opened, SqlitePath path, ReadMode mode, FileState state,
                 OpenLimits limits)
        : file_(std::move(file)),
          opened_(std::move(opened)),
          path_(std::move(path)),
          mode_(mode),
          state_(std::move(state)),
          limits_(limits) {}

    ImportedTable copyLater(sqlite3* db, const TableDescription& table) override {
        try {
            const FileOwnersKept owners;
            requireUnchanged(table);
            AttachedFile src(db, file_, Uri(path_, mode_));
            ImportedTable copied = CopyTable(db, file_, table);
            // Checked while the read transaction holds the file's state, so that a change during the copy shows.
            requireUnchanged(table);
            src.commit();
            return copied;
        } catch (const FileOpenError& error) {
            throw Error(SQLITE_CANTOPEN, "Cannot open the database " + Quoted(file_) + ": " + error.what() + ".");
        } catch (const Error& error) {
            throw Explained(error, file_, {&table, 1}, limits_);
        }
    }

private:
    void requireUnchanged(const TableDescription& table) const {
        // A file that cannot be found now is no longer the one that was read.
        if (const FileState now = StateOf(path_.real, opened_); !now.file || now != state_) {
            throw ChangedSinceOpen(file_, table.name);
        }
    }

    std::filesystem::path file_;
    RegularFile opened_;
    SqlitePath path_;
    ReadMode mode_;
    FileState state_;
    OpenLimits limits_;
};

}  // namespace

OpenedTables CopySqliteTables(sqlite3* db, const std::filesystem::path& file, RegularFile opened,
                              std::span<const TableDescription> tables, const OpenLimits& limits) {
    try {
        SqlitePath path = SqlitePathFor(file);
        const FileOwnersKept owners;
        // Without locks, another program's change while the file is read shows as a new state: read again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            FileState before = StateOf(path.real, opened);
            const ReadMode mode = ChooseReadMode(file, path.real, before);
            auto imported = CopyOnce(db, file, Uri(path, mode), tables);
            if (mode != ReadMode::Unlocked || (before.file && StateOf(path.real, opened) == before)) {
                return {std::move(imported), std::make_unique<SqliteSource>(file, std::move(opened), std::move(path),
                                                                            mode, std::move(before), limits)};
            }
            for (const ImportedTable& table : imported) {
                if (table.present) {
                    Execute(db, "DROP TABLE main." + QuotedIdentifier(table.description->name), "");
                }
            }
        }
        throw Error(SQLITE_BUSY, "the file kept changing while it was read");
    } catch (const FileOpenError& error) {
        throw Error(SQLITE_CANTOPEN, "Cannot open the database " + Quoted(file) + ": " + error.what() + ".");
    } catch (const Error& error) {
        throw Explained(error, file, tables, limits);
    }
}

}  // namespace db
