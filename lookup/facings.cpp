#include "lookup/facings.h"

#include <algorithm>

#include "data/ascii_case.h"

namespace lookup {

const Facing* FindFacing(std::string_view code) {
    const auto found = std::ranges::find_if(
        kFacings, [code](const Facing& facing) { return db::EqualsIgnoringCase(facing.code, code); });
    return found == kFacings.end() ? nullptr : &*found;
}

}  // namespace lookup
