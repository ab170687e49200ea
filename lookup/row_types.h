#pragma once

// The types of flange whose rows the table browser reads, each by the pages that look its rows up: HG20615's rows
// serve the weld-neck and the blind page alike; each other type's table serves its one page.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "lookup/other_pages.h"
#include "lookup/page_description.h"

namespace lookup {

using RowType = std::span<const PageDescription>;

// HG20615's pages, then each page of the other window on its own.
constexpr std::array<RowType, 1 + kOtherPages.size()> RowTypesOfThePages() {
    std::array<RowType, 1 + kOtherPages.size()> types{};
    types[0] = RowType(kWindowPages);
    for (std::size_t page = 0; page < kOtherPages.size(); ++page) {
        types[page + 1] = RowType(kOtherPages).subspan(page, 1);
    }
    return types;
}

// In the order the browser reads them, HG20615's first.
inline constexpr std::array<RowType, 1 + kOtherPages.size()> kRowTypes = RowTypesOfThePages();

// The type's parts' codes and names from the names table, several joined by "/": "WN/BL", "SO".
std::string TypeCode(std::size_t type);
// Its code and Chinese names, as the type column and the type filter show it: "SO 带颈平焊法兰".
std::string TypeName(std::size_t type);
// Code, Chinese and English names: "SO — 带颈平焊法兰 — slip-on flange".
std::string TypeDescription(std::size_t type);

// Whether a type filter's text names the type: an empty text (spaces aside) names every type; otherwise, ASCII
// letter case aside, its name or code, or the code, Chinese or English name of one of its parts ("BL" names
// HG20615's rows).
bool NamesType(std::string_view text, std::size_t type);

}  // namespace lookup
