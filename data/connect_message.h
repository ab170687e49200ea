#pragma once

#include <string>

namespace db {

// What opening the database has to tell the user, short enough for a message box: why the open failed, or
// that a table no longer matches the digest it was built with (the program goes on with it). `details` holds
// the whole text when `text` was shortened, and is empty otherwise.
struct ConnectMessage {
    enum class Kind { Failure, ChangedSinceBuilt };
    Kind kind;
    std::string text;
    std::string details;
};

}  // namespace db
