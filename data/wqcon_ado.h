#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "data/connect_message.h"
#include "data/connection.h"
#include "data/database_description.h"
#include "data/recordset.h"

namespace db {

// The shared data-access objects of the window: the one connection and the two result cursors through
// which every query passes. A cursor is replaced by a fresh one for each query, never reused.
class WqconAdo {
public:
    // When the database is opened: when ConnectToDatabase() asks, or at once on a thread of its own, so that a
    // window is built while its database opens; ConnectToDatabase() then waits for that open and returns its
    // outcome, or throws what it threw.
    enum class Start { WhenAsked, AtOnceInBackground };

    // The program folder holds the database "wqmat.mdb" and the reader of Access files. The program passes the
    // folder of its executable, as the application tells it; tests name a folder of their own, may describe a
    // database of their own in place of the program's, and give limits of their own where they wait for one.
    explicit WqconAdo(std::filesystem::path programFolder, OpenLimits limits = {}, Start start = Start::WhenAsked);
    WqconAdo(std::filesystem::path programFolder, DatabaseDescription database, OpenLimits limits = {},
             Start start = Start::WhenAsked);
    WqconAdo(const WqconAdo&) = delete;
    WqconAdo& operator=(const WqconAdo&) = delete;

    // Opens DbConnection on the database, and returns what the user is to be told of it, if anything: a failure
    // of the file or its data, after which start-up goes on without data, or a changed table. A query of the
    // program that does not fit the described tables throws ProgramError, whatever the file.
    std::optional<ConnectMessage> ConnectToDatabase();

    // DbConnection, whether open or not. Throws Error when there is none (the failure came before it was made).
    const Connection& connection() const;
    // DbConnection when it is open, else nullptr.
    const Connection* openConnection() const;

    // The replaced cursor, fresh and unopened.
    Recordset& ReplaceLookupRecordset();
    Recordset& ReplaceListRecordset();

    // The cursors as their last query left them; nullptr before their first query.
    const Recordset* LookupRecordset() const { return lookupRecordset_.get(); }
    const Recordset* ListRecordset() const { return listRecordset_.get(); }

private:
    std::optional<ConnectMessage> connect();

    std::filesystem::path programFolder_;
    DatabaseDescription database_;
    OpenLimits limits_;
    std::unique_ptr<Connection> dbConnection_;
    std::unique_ptr<Recordset> lookupRecordset_;
    std::unique_ptr<Recordset> listRecordset_;
    // The open begun at construction, until ConnectToDatabase() takes its outcome. Last, so that an open still
    // running is waited for before the connection it fills goes.
    std::future<std::optional<ConnectMessage>> connecting_;
};

}  // namespace db
