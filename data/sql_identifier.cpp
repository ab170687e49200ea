#include "data/sql_identifier.h"

#include "data/platform/platform.h"

namespace db {

std::string QuotedIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string Quoted(const std::filesystem::path& file) { return "\"" + Utf8(file) + "\""; }

}  // namespace db
