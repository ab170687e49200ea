#include "data/wqcon_ado.h"

#include "data/access_import.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "data/short_message.h"

namespace db {

namespace {

ConnectMessage Shortened(ConnectMessage::Kind kind, const std::string& text) {
    ShortMessage message = Shorten(text);
    return {kind, std::move(message.text), std::move(message.details)};
}

}  // namespace

WqconAdo::WqconAdo(std::filesystem::path programFolder, OpenLimits limits)
    : WqconAdo(std::move(programFolder), ProgramDatabase(), limits) {}

WqconAdo::WqconAdo(std::filesystem::path programFolder, DatabaseDescription database, OpenLimits limits)
    : programFolder_(std::move(programFolder)), database_(std::move(database)), limits_(limits) {}

std::optional<ConnectMessage> WqconAdo::ConnectToDatabase() {
    const std::filesystem::path file = programFolder_ / kDatabaseFileName;
    try {
        dbConnection_ = std::make_unique<Connection>(AccessReaderIn(programFolder_), limits_);
        dbConnection_->open(file, database_);
    } catch (const Error& error) {
        return Shortened(ConnectMessage::Kind::Failure,
                         "Error " + std::to_string(error.number()) + ": " + error.description());
    }
    // The tables read as it opened; an optional table's state is known when it is first read.
    if (const std::string_view changed = dbConnection_->changedTableRead(); !changed.empty()) {
        return Shortened(ConnectMessage::Kind::ChangedSinceBuilt, ChangedSinceBuiltWarning(file, changed));
    }
    return std::nullopt;
}

const Connection& WqconAdo::connection() const {
    if (!dbConnection_) {
        throw Error(kErrConnectionClosed, "There is no connection to the database.");
    }
    return *dbConnection_;
}

const Connection* WqconAdo::openConnection() const {
    return dbConnection_ && dbConnection_->isOpen() ? dbConnection_.get() : nullptr;
}

Recordset& WqconAdo::ReplaceLookupRecordset() {
    lookupRecordset_ = std::make_unique<Recordset>();
    return *lookupRecordset_;
}

Recordset& WqconAdo::ReplaceListRecordset() {
    listRecordset_ = std::make_unique<Recordset>();
    return *listRecordset_;
}

}  // namespace db
