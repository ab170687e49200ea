#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/hg20615_table.h"
#include "lookup/page_description.h"

namespace lookup {

// The raised face's drawing for a rating in the designation system of the unit text: the first, of the lower
// ratings, for a PN below 11 with "mm" or a Class below 600 with "in"; else the second. A rating that is not a
// number leaves the test undecided, which leads to the first drawing; a unit text that is neither matches no
// threshold.
constexpr int RaisedFaceDrawing(std::optional<double> rating, std::string_view unitType) {
    return !rating || (*rating < 11.0 && unitType == "mm") || (*rating < 600.0 && unitType == "in") ? 1 : 2;
}

// The raised face's drawing for the face's height: the first, of the low face of the lower ratings (2 mm), or the
// second, of the high face of Class 600 and above (7 mm); a height between the two goes to the nearer.
constexpr int RaisedFaceDrawingOfHeight(double height) { return height < 4.5 ? 1 : 2; }

// A facing of the flanges: its code, which is its name as the facing lists offer it and the tables' FLFACING
// holds it; how many drawings each page has of it and which one a rating shows; and the columns of its
// dimensions, which every part drawing of it leaves a blank for.
// A page's drawings of a facing are named after the page's drawing, the code and the drawing's number:
// FlangeRF1.jpg, BlindRF2.jpg.
struct Facing {
    std::string_view code;
    int drawingCount;
    // The number, from 1, of the drawing shown for a rating in the designation system of the unit text.
    int (*drawingFor)(std::optional<double> rating, std::string_view unitType);
    std::span<const std::string_view> columns;
};

inline constexpr std::array<std::string_view, 2> kRaisedFaceColumns = {db::hg20615::kFLfd, db::hg20615::kFLf1};

// In the order the facing lists offer them.
inline constexpr std::array<Facing, 1> kFacings = {{
    {"RF", 2, RaisedFaceDrawing, kRaisedFaceColumns},
}};

// The facing of that code, its letters matched without regard to ASCII case; nullptr when there is none.
const Facing* FindFacing(std::string_view code);

// The facing a page draws as its rating changes, and on its design-time drawing.
inline const Facing& DrawnFacing() { return kFacings.front(); }

// "FlangeRF1.jpg": a page's drawing of a facing, read from the working directory.
inline std::string FacingDrawingFile(const PageDescription& page, const Facing& facing, int number) {
    return std::string(page.drawing) + std::string(facing.code) + std::to_string(number) + ".jpg";
}

// "FlangeDesign.bmp": a page's design-time drawing, built into the program; it shows the drawn facing's first
// drawing.
inline std::string DesignDrawingFile(const PageDescription& page) { return std::string(page.drawing) + "Design.bmp"; }

}  // namespace lookup
