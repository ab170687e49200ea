#include "data/wqcon_ado.h"

#include "data/access_import.h"
#include "data/db_error.h"
#include "data/table_contract.h"

namespace db {

std::filesystem::path AccessReaderIn([[maybe_unused]] const std::filesystem::path& programFolder) {
#if HGFLANGE_ACCESS
    return programFolder / kAccessReaderName;
#else
    return {};
#endif
}

WqconAdo::WqconAdo(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

void WqconAdo::ConnectToDatabase(MessageBox& messages) {
    try {
        DbConnection = std::make_unique<Connection>(AccessReaderIn(programFolder_));
        DbConnection->open(programFolder_ / kDatabaseFileName);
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
