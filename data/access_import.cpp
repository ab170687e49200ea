#include "data/access_import.h"

#include <sqlite3.h>

#include <memory>

#include "data/db_error.h"
#include "data/memory_table.h"
#include "data/platform/platform.h"
#include "data/sql_identifier.h"
#include "data/statement.h"

namespace db {

namespace {

// A genuine table is a few kilobytes; this only stops a reader that floods its pipe.
constexpr std::size_t kMaxTableBytes = 64u * 1024 * 1024;
// The end of what the reader writes to its standard error, kept to tell why it failed.
constexpr std::size_t kMaxErrorBytes = 4096;

bool RanOutOfMemory(const ProcessRun& run) {
    const bool failed = run.signal.has_value() || run.exitCode.value_or(0) != 0;
    // glib says "failed to allocate" and C++ "std::bad_alloc"; a failed plain malloc shows only as a crash, told
    // apart by the memory the reader had taken by then.
    const bool said = run.errors.find("failed to allocate") != std::string::npos ||
                      run.errors.find("bad_alloc") != std::string::npos ||
                      run.errors.find("out of memory") != std::string::npos;
    return failed && (said || run.peakMemoryBytes >= kAccessReaderMemoryLimit / 4);
}

// The failure of a run that did not end with a table stream, or an empty text when it did.
std::string RunFailure(const ProcessRun& run) {
    const std::string seconds = std::to_string(kAccessReaderTimeLimit.count());
    if (run.timedOut) {
        return "the reader timed out after " + seconds + " s; the file may be damaged.";
    }
    if (run.floodedOutput) {
        return "the reader sent more than " + std::to_string(kMaxTableBytes / (1024 * 1024)) +
               " MB; the file may be damaged.";
    }
    if (RanOutOfMemory(run)) {
        return "the reader ran out of memory (more than " + std::to_string(kAccessReaderMemoryLimit / (1024 * 1024)) +
               " MB); the file may be damaged.";
    }
    if (run.signal) {
        return "the reader crashed (signal " + std::to_string(*run.signal) + "); the file may be damaged.";
    }
    if (run.exitCode.value_or(0) != 0) {
        return "the reader stopped with exit code " + std::to_string(*run.exitCode) + ".";
    }
    return "";
}

// Reads one table through the reader into the in-memory database.
ImportedTable ImportAccessTable(sqlite3* db, const std::filesystem::path& file, const std::filesystem::path& reader,
                                const TableDescription& table) {
    ImportedTable found;
    found.description = &table;
    StreamedTable streamed;
    try {
        streamed = ReadAccessTable(file, table.name, reader);
    } catch (const Error& error) {
        if (table.optional && error.number() == kErrTableMissing) {
            return found;
        }
        throw;
    }
    CreateMemoryTable(db, table, streamed.columns, file);
    InsertRows(db, table.name, streamed, TableContext(table.name, file));
    found.present = true;
    return found;
}

// The file as the open read it, held open so that no other file can take its place unnoticed: the reader reads a
// later table only while the file at its path is that file, unchanged.
class AccessSource final : public TableSource {
public:
    AccessSource(std::filesystem::path file, RegularFile opened, std::filesystem::path reader)
        : file_(std::move(file)), opened_(std::move(opened)), reader_(std::move(reader)), state_(opened_.identity()) {}

    ImportedTable copyLater(sqlite3* db, const TableDescription& table) override {
        requireUnchanged(table);
        ImportedTable copied = ImportAccessTable(db, file_, reader_, table);
        requireUnchanged(table);
        return copied;
    }

private:
    void requireUnchanged(const TableDescription& table) const {
        if (CurrentIdentity(file_) != state_) {
            throw ChangedSinceOpen(file_, table.name);
        }
    }

    std::filesystem::path file_;
    RegularFile opened_;
    std::filesystem::path reader_;
    FileIdentity state_;
};

}  // namespace

OpenedTables ImportAccessTables(sqlite3* db, const std::filesystem::path& file, RegularFile opened,
                                const std::filesystem::path& reader, std::span<const TableDescription> tables) {
    std::unique_ptr<AccessSource> source;
    try {
        source = std::make_unique<AccessSource>(file, std::move(opened), reader);
    } catch (const FileOpenError& error) {
        throw Error(SQLITE_IOERR, "Cannot read the database " + Quoted(file) + ": " + error.what() + ".");
    }
    std::vector<ImportedTable> imported;
    for (const TableDescription& table : tables) {
        imported.push_back(ImportAccessTable(db, file, reader, table));
    }
    return {std::move(imported), std::move(source)};
}

std::filesystem::path AccessReaderIn([[maybe_unused]] const std::filesystem::path& programFolder) {
#if HGFLANGE_ACCESS
    return programFolder / kAccessReaderName;
#else
    return {};
#endif
}

StreamedTable ReadAccessTable(const std::filesystem::path& file, std::string_view table,
                              const std::filesystem::path& reader) {
    const std::string failed = "Cannot read the Access database " + Quoted(file) + ": ";
    if (!IsRunnable(reader)) {
        throw Error(kErrAccessReaderMissing, failed + "its reader " + Quoted(reader) + " is missing.");
    }
    const ProcessRun run =
        RunProcess(reader, {file.string(), std::string(table)},
                   {kAccessReaderMemoryLimit, kAccessReaderTimeLimit, kMaxTableBytes, kMaxErrorBytes});
    if (run.notStarted && !run.notStarted->empty()) {
        throw Error(kErrAccessReaderMissing, failed + "its reader cannot be started (" + *run.notStarted + ").");
    }
    if (run.notStarted) {
        throw Error(kErrAccessReaderMissing, failed + "its reader " + Quoted(reader) + " cannot be started.");
    }
    if (const std::string failure = RunFailure(run); !failure.empty()) {
        throw Error(kErrAccessDamaged, failed + failure);
    }
    std::variant<StreamedTable, StreamFailure> result;
    try {
        result = ParseTableStream(run.output);
    } catch (const TableStreamError& error) {
        throw Error(kErrAccessDamaged, failed + "the reader's output is malformed: " + error.what() + ".");
    }
    if (auto* streamed = std::get_if<StreamedTable>(&result)) {
        return std::move(*streamed);
    }
    const auto& failure = std::get<StreamFailure>(result);
    switch (failure.kind) {
        case StreamFailureKind::NoTable:
            throw Error(kErrTableMissing, MissingTableText(file, table));
        case StreamFailureKind::Unrecognised:
            throw Error(kErrAccessUnrecognised, failed + failure.message + ".");
        case StreamFailureKind::Damaged:
            break;
    }
    throw Error(kErrAccessDamaged, failed + failure.message + "; the file may be damaged.");
}

void InsertRows(sqlite3* db, std::string_view table, const StreamedTable& rows, const std::string& context) {
    std::string placeholders;
    for (std::size_t i = 0; i < rows.columns.size(); ++i) {
        placeholders += i == 0 ? "?" : ", ?";
    }
    Statement insert(db, "INSERT INTO main." + QuotedIdentifier(table) + " VALUES (" + placeholders + ")", context);
    for (const auto& row : rows.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            insert.bind(static_cast<int>(c + 1), row[c]);
        }
        insert.step();
        insert.reset();
    }
}

}  // namespace db
