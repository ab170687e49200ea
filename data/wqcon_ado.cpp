#include "data/wqcon_ado.h"

#include <system_error>

#include "data/db_error.h"
#include "data/table_contract.h"

namespace db {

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
    try {
        const std::filesystem::path folder = programFolder_ ? *programFolder_ : ProgramFolder();
        DbConnection = std::make_unique<Connection>();
        DbConnection->open(folder / kDatabaseFileName);
    } catch (const Error& error) {
        messages.show("Error " + std::to_string(error.number()) + ": " + error.description(), MessageIcon::Critical,
                      "ADOCode.ConnectToDatabase");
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
