#pragma once

#include <filesystem>
#include <memory>

#include "data/connection.h"
#include "data/message_box.h"
#include "data/recordset.h"

namespace db {

// The shared data-access objects of the window: the one connection and the two result cursors through
// which every query passes. A cursor is replaced by a fresh one for each query, never reused.
class WqconAdo {
public:
    // The program folder holds the database "wqmat.mdb" and the reader of Access files. The program passes the
    // folder of its executable, as the application tells it; tests name a folder of their own, and limits of
    // their own where they wait for a limit to be reached.
    explicit WqconAdo(std::filesystem::path programFolder, OpenLimits limits = {});

    // Opens DbConnection on the database. A failure is reported once through the message box, with the
    // critical icon and the title "ADOCode.ConnectToDatabase", and start-up goes on without data.
    void ConnectToDatabase(MessageBox& messages);

    // DbConnection, whether open or not. Throws Error when there is none (the failure came before it was made).
    const Connection& connection() const;

    // The replaced cursor, fresh and unopened.
    Recordset& ReplaceLookupRecordset();
    Recordset& ReplaceListRecordset();

    std::unique_ptr<Connection> DbConnection;
    std::unique_ptr<Recordset> LookupRecordset;
    std::unique_ptr<Recordset> ListRecordset;

private:
    std::filesystem::path programFolder_;
    OpenLimits limits_;
};

// The reader of Access files in a program folder; an empty path in a build without the reader, so that the
// connection refuses Access files.
std::filesystem::path AccessReaderIn(const std::filesystem::path& programFolder);

}  // namespace db
