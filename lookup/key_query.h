#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lookup {

// The query of a page's lookup: the rows of HG20615 of a rating, a size and a facing (?1, ?2, ?3), in the
// imperial keys (Class, NPS) or the metric ones (PN, DN), in the order the database returns them.
std::string KeyQuerySql(bool imperial);

// The three keys as the lookup binds them: without the spaces around them, matched literally.
std::array<std::string, 3> KeyQueryParameters(std::string_view rating, std::string_view size, std::string_view facing);

}  // namespace lookup
