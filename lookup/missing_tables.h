#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/connection.h"
#include "lookup/page_description.h"

namespace lookup {

// The message that names the pages whose tables the database lacks or cannot give, each by its part and its table
// (and the reason where reading it failed); none when every page has its table. Without an open connection (null)
// every page lacks its table.
std::optional<std::string> MissingTablesMessage(const db::Connection* connection,
                                                std::span<const PageDescription> pages);

}  // namespace lookup
