#include "lookup/row_types.h"

#include <algorithm>

#include "data/ascii_case.h"
#include "lookup/column_names.h"
#include "data/number_text.h"

namespace lookup {

namespace {

// The names of the type's parts joined by the separator.
template <typename Name>
std::string Joined(std::size_t type, Name name, std::string_view separator) {
    std::string joined;
    for (const PageDescription& page : kRowTypes[type]) {
        if (!joined.empty()) {
            joined += separator;
        }
        joined += name(lookup::NameOf(page.part));
    }
    return joined;
}

}  // namespace

std::string TypeCode(std::size_t type) {
    return Joined(type, [](const lookup::Names& names) { return names.symbol; }, "/");
}

std::string TypeName(std::size_t type) {
    return TypeCode(type) + " " + Joined(type, [](const lookup::Names& names) { return names.chinese; }, "/");
}

std::string TypeDescription(std::size_t type) {
    return TypeCode(type) + " — " + Joined(type, [](const lookup::Names& names) { return names.chinese; }, "/") +
           " — " + Joined(type, [](const lookup::Names& names) { return names.english; }, " / ");
}

bool NamesType(std::string_view text, std::size_t type) {
    const std::string_view wanted = db::TrimSpaces(text);
    if (wanted.empty()) {
        return true;
    }
    const auto same = [wanted](std::string_view name) { return db::EqualsIgnoringCase(name, wanted); };
    if (same(TypeCode(type)) || same(TypeName(type))) {
        return true;
    }
    return std::ranges::any_of(kRowTypes[type], [&](const PageDescription& page) {
        const lookup::Names& names = lookup::NameOf(page.part);
        return same(names.symbol) || same(names.chinese) || same(names.english);
    });
}

}  // namespace lookup
