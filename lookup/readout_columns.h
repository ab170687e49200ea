#pragma once

#include <array>
#include <string_view>

namespace lookup {

enum class Shown { Text, Weight };

// One read-out box of a page and the column of HG20615 that feeds it: as text, or as a weight through
// FormatWeight. The names of the columns as an engineer reads them are in data/column_names.h.
struct ReadoutColumn {
    std::string_view box;
    std::string_view column;
    Shown shown;
};

// Every read-out box each lookup fills, in the order it fills them. The flange page's hidden FLWNBS is not one.
inline constexpr std::array<ReadoutColumn, 15> kFlangeReadouts = {{
    {"FLD", "FLD", Shown::Text},
    {"FLK", "FLK", Shown::Text},
    {"FLn", "FLn", Shown::Text},
    {"FLL", "FLL", Shown::Text},
    {"FLC", "FLC", Shown::Text},
    {"Flfd", "FLfd", Shown::Text},
    {"FLf1", "FLf1", Shown::Text},
    {"FlangeWT", "FLWNWT", Shown::Text},
    {"Flangeth", "FLth", Shown::Text},
    {"FlangeLZR", "LZR", Shown::Text},
    {"FlangeLZRWT", "LZRWT", Shown::Weight},
    {"FlangeNUTWT", "NUTWT", Shown::Weight},
    {"PIPEdo", "Pipedo", Shown::Text},
    {"FLWNN", "FLWNN", Shown::Text},
    {"FLWNH", "FLWNH", Shown::Text},
}};

inline constexpr std::array<ReadoutColumn, 12> kBlindReadouts = {{
    {"BlindD", "FLD", Shown::Text},
    {"BLinDK", "FLK", Shown::Text},
    {"BLinDn", "FLn", Shown::Text},
    {"BLinDL", "FLL", Shown::Text},
    {"BLinDC", "FLC", Shown::Text},
    {"BLinDfd", "FLfd", Shown::Text},
    {"BLinDf1", "FLf1", Shown::Text},
    {"BLinDWT", "BLWT", Shown::Text},
    {"BLinDth", "FLth", Shown::Text},
    {"blindLZR", "LZR", Shown::Text},
    {"blindLZRWT", "LZRWT", Shown::Weight},
    {"blindNUTWT", "NUTWT", Shown::Weight},
}};

}  // namespace lookup
