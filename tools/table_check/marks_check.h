#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/table_check/table_check.h"
#include "tools/table_check/table_text.h"

namespace db {

// Checks the marks of the other flange types' cells (HG20615Marks) against the tables they mark, by table name:
// every mark names one of the tables, a row of it by FLClass and FLDN, one of its columns, a kind and a reason,
// no cell is marked twice, and a cell marked "unknown" is empty. `row` counts the marks' data rows from 1.
std::vector<CheckFailure> CheckMarks(const TableText& marks, const std::map<std::string, TableText>& tables);

}  // namespace db
