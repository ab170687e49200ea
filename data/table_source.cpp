#include "data/table_source.h"

namespace db {

Error ChangedSinceOpen(const std::filesystem::path& file, std::string_view table) {
    return Error(kErrChangedSinceOpen,
                 TableContext(table, file) +
                     "the file has been changed, replaced or removed since the program opened it, so the table "
                     "might not fit the tables already read from it. Start the program again to read it.");
}

}  // namespace db
