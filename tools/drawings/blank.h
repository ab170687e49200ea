#pragma once

#include <QRect>
#include <span>
#include <string_view>

namespace drawings {

// A place where a dimension's value belongs. The drawing leaves it black, with no line crossing it, because
// the window lays the read-out box of that dimension over it. Edges in pixels from the drawing's top-left
// corner; a negative edge only means flush with the drawing's border.
struct Blank {
    std::string_view box;
    double left;
    double right;
    double top;
    double bottom;
};

// The whole pixels that a blank reaches into, partly covered ones included.
QRect BlankPixels(const Blank& blank);

// The blank of the named read-out box. Asking for a box the table does not hold throws std::out_of_range.
const Blank& BlankFor(std::span<const Blank> blanks, std::string_view box);

// Pixel-centre coordinates of a blank's middle row and middle column: where a dimension line through the
// blank runs.
double MiddleRow(const Blank& blank);
double MiddleColumn(const Blank& blank);

}  // namespace drawings
