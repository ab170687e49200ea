#pragma once

#include <functional>

#include "data/recordset.h"

namespace lookup {

// Runs `pass` once for each row from the cursor's current row to its end, moving on after each pass.
// The loop keeps the window's skip-on-failure rule: when the first end-of-data test fails (the query did not
// open) the loop still makes one pass, in which every step fails and is skipped; when a later test fails,
// the loop stops.
void ForEachRow(db::Recordset& cursor, const std::function<void()>& pass);

}  // namespace lookup
