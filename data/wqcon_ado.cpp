#include "data/wqcon_ado.h"

#include <system_error>

#include "data/db_error.h"
#include "data/short_message.h"
#include "data/table_contract.h"

namespace db {

namespace {

constexpr const char* kConnectTitle = "ADOCode.ConnectToDatabase";

void Show(MessageBox& messages, const std::string& text, MessageIcon icon) {
    const ShortMessage message = Shorten(text);
    messages.show(message.text, icon, kConnectTitle, message.details);
}

}  // namespace

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        throw Error(kErrProgramFolderUnknown, "Cannot tell the folder of the program: " + error.message() + ".");
    }
    return executable.parent_path();
}

WqconAdo::WqconAdo(std::optional<std::filesystem::path> programFolder) : programFolder_(std::move(programFolder)) {}

void WqconAdo::ConnectToDatabase(MessageBox& messages) {
    std::filesystem::path file;
    try {
        const std::filesystem::path folder = programFolder_ ? *programFolder_ : ProgramFolder();
        file = folder / kDatabaseFileName;
        DbConnection = std::make_unique<Connection>();
        DbConnection->open(file);
    } catch (const Error& error) {
        Show(messages, "Error " + std::to_string(error.number()) + ": " + error.description(), MessageIcon::Critical);
        return;
    }
    if (DbConnection->changedSinceBuilt()) {
        Show(messages, ChangedSinceBuiltWarning(file), MessageIcon::Warning);
    }
}

const Connection& WqconAdo::connection() const {
    if (!DbConnection) {
        throw Error(kErrConnectionClosed, "There is no connection to the database.");
    }
    return *DbConnection;
}

Recordset& WqconAdo::ReplaceLookupRecordset() {
    LookupRecordset = std::make_unique<Recordset>();
    return *LookupRecordset;
}

Recordset& WqconAdo::ReplaceListRecordset() {
    ListRecordset = std::make_unique<Recordset>();
    return *ListRecordset;
}

}  // namespace db
