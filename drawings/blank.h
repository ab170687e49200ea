#pragma once

#include <QRect>
#include <QSize>
#include <span>
#include <string_view>
#include <vector>

#include "layout/window_layout.h"

namespace drawings {

// A place where a dimension's value belongs: the pixels of the drawing that a read-out box of the page covers
// when the window shows the drawing. The drawing leaves it clear, with no line crossing it.
struct Blank {
    std::string_view box;
    QRect pixels;
};

// The blanks of a drawing of the given pixel size shown in the named picture box of a page of a window's layout:
// one for each text box stacked above the picture, placed as the window places both, the drawing centred in the
// picture box at one pixel per 1/96 inch. A blank may reach past the drawing's edge.
std::vector<Blank> BlanksUnderBoxes(const layout::WindowLayout& window, std::string_view page, std::string_view picture,
                                    QSize drawingSize);

// The blank of the named read-out box. Asking for a box the table does not hold throws std::out_of_range.
const Blank& BlankFor(std::span<const Blank> blanks, std::string_view box);

// Pixel-centre coordinates of a blank's middle row and middle column: where a dimension line through the
// blank runs.
double MiddleRow(const Blank& blank);
double MiddleColumn(const Blank& blank);

}  // namespace drawings
