#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "data/connection.h"
#include "data/message_box.h"
#include "data/recordset.h"

namespace db {

// The shared data-access objects of the window: the one connection and the two result cursors through
// which every query passes. A cursor is replaced by a fresh one for each query, never reused.
class WqconAdo {
public:
    // The database is "wqmat.mdb" in the folder of the running executable; tests may name another folder.
    explicit WqconAdo(std::optional<std::filesystem::path> programFolder = std::nullopt);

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
    std::optional<std::filesystem::path> programFolder_;
};

// The folder that holds the running executable. Throws Error when the system cannot tell.
std::filesystem::path ProgramFolder();

}  // namespace db
