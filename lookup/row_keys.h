#pragma once

// The keys by which a page looks a row of the table up: the rating, the size and the facing, metric (PN, DN) or
// imperial (Class, NPS). A row whose keys another row shares, or whose keys the look-up does not match as they
// stand, cannot be shown on a page as itself.

#include <cstddef>
#include <optional>
#include <string>

#include "lookup/flange_table.h"

namespace db {
class Connection;
}

namespace lookup {

// One warning naming every key that more than one row of one type holds, in either designation, with the rows' numbers in
// table order (1 for the first row); empty when every row has keys of its own. Keys are compared as SameKey
// compares them, and a key with an empty part is left out.
std::string DuplicateKeysWarning(const FlangeTable& table);

// Runs the page's look-up of the row's keys (the rows of a rating, a size and a facing) on its type's table and says
// why it would not show that very row: it finds
// no row, or first another one, which differs from it in a value; nothing when it gives the row. Throws db::Error
// when the query cannot run.
std::optional<std::string> WhyLookupMissesRow(const db::Connection& connection, const FlangeTable& table,
                                              std::size_t row, bool imperial);

}  // namespace lookup
