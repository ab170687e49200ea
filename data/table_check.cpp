#include "data/table_check.h"

namespace db {

std::vector<CheckFailure> CheckTable(const TableText&) { return {}; }

}  // namespace db
