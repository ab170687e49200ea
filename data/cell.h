#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace db {

// One value as a table holds it: null, integer, real or text. The index is the kind, in this order.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

}  // namespace db
