#pragma once

#include <string>

#include "data/connection.h"
#include "lookup/found_row.h"

namespace testing_support {

// The row of a page's table with that class and NPS and the facing RF, as the page's lookup reads it, with the
// marks of its cells and its table's state.
lookup::FoundRow FoundRowOf(const db::Connection& connection, const lookup::PageDescription& page,
                            const std::string& flangeClass, const std::string& nps);

}  // namespace testing_support
