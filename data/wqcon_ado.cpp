#include "data/wqcon_ado.h"

#include "data/access_import.h"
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

std::filesystem::path AccessReaderIn([[maybe_unused]] const std::filesystem::path& programFolder) {
#if HGFLANGE_ACCESS
    return programFolder / kAccessReaderName;
#else
    return {};
#endif
}

WqconAdo::WqconAdo(std::filesystem::path programFolder, OpenLimits limits)
    : programFolder_(std::move(programFolder)), limits_(limits) {}

void WqconAdo::ConnectToDatabase(MessageBox& messages) {
    const std::filesystem::path file = programFolder_ / kDatabaseFileName;
    try {
        DbConnection = std::make_unique<Connection>(AccessReaderIn(programFolder_), limits_);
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
