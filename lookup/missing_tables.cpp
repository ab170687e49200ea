#include "lookup/missing_tables.h"

#include "lookup/column_names.h"
#include "data/db_error.h"

namespace lookup {

namespace {

// Why the page's table cannot be read: empty when the connection has none, the failure where reading it failed;
// none when it can be read.
std::optional<std::string> WhyTableIsMissing(const db::Connection* connection, const PageDescription& page) {
    try {
        if (connection && connection->hasTable(page.table)) {
            return std::nullopt;
        }
        return std::string();
    } catch (const db::Error& error) {
        return ": " + error.description();
    }
}

}  // namespace

std::optional<std::string> MissingTablesMessage(const db::Connection* connection,
                                                std::span<const PageDescription> pages) {
    std::string lines;
    for (const PageDescription& page : pages) {
        if (const std::optional<std::string> why = WhyTableIsMissing(connection, page)) {
            const Names& part = NameOf(page.part);
            lines += "\n" + std::string(part.symbol) + " " + BothNames(part) + " (" + std::string(page.table) +
                     ")" + *why;
        }
    }
    if (lines.empty()) {
        return std::nullopt;
    }
    const char* heading = connection
                              ? "此数据库缺少或读不出这些法兰的表。\nThis database lacks the table of these flanges, "
                                "or cannot give it:"
                              : "数据库未打开，这些法兰无表可读。\nThe database is not open; these flanges have "
                                "no table to read:";
    return heading + lines;
}

}  // namespace lookup
