#pragma once

#include <filesystem>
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
    // The program folder holds the database "wqmat.mdb" and the reader of Access files. The program passes the
    // folder of its executable, as the application tells it; tests name a folder of their own, may describe a
    // database of their own in place of the program's, and give limits of their own where they wait for one.
    explicit WqconAdo(std::filesystem::path programFolder, OpenLimits limits = {});
    WqconAdo(std::filesystem::path programFolder, DatabaseDescription database, OpenLimits limits = {});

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
    std::filesystem::path programFolder_;
    DatabaseDescription database_;
    OpenLimits limits_;
    std::unique_ptr<Connection> dbConnection_;
    std::unique_ptr<Recordset> lookupRecordset_;
    std::unique_ptr<Recordset> listRecordset_;
};

}  // namespace db
