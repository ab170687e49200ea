/*
 * Maps the text boxes of a window page onto the pixels of the drawing shown behind them.
 * BlanksUnderBoxes looks up the page and its picture box by name, then moves each box from page
 * coordinates to the drawing's. BlankFor picks one result by box name, and the middle functions
 * turn it into a line's coordinate.
 */
#include "drawings/blank.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace drawings {

namespace {

// Integer division keeps the result on a pixel centre: from 10, a length of 5 gives 12.5, and so
// does 4, the later of its two middle pixels.
double MiddleOf(int from, int length) { return from + length / 2 + 0.5; }

template <class Row>
const Row& Named(std::span<const Row> rows, std::string_view name, const char* what) {
    const auto found = std::ranges::find_if(rows, [name](const Row& row) { return row.name == name; });
    if (found == rows.end()) {
        throw std::out_of_range("the layout has no " + std::string(what) + " " + std::string(name));
    }
    return *found;
}

}  // namespace

std::vector<Blank> BlanksUnderBoxes(const layout::WindowLayout& window, std::string_view page,
                                    std::string_view picture, QSize drawingSize) {
    const std::span<const layout::ControlLayout> controls = Named(window.pages, page, "page").controls;
    const layout::ControlLayout& pictureRow = Named(controls, picture, "picture box");
    const QRect pictureBox = layout::PointsToPixels(pictureRow.place);
    const QPoint drawingOrigin = pictureBox.topLeft() + layout::CentredOffset(pictureBox.size(), drawingSize);

    std::vector<Blank> blanks;
    // pictureRow refers into controls itself, so the pointer difference is its index: a picture at
    // index 3 starts the scan at 4.
    const auto above = controls.begin() + (&pictureRow - controls.data()) + 1;
    for (auto row = above; row != controls.end(); ++row) {
        if (row->kind == layout::ControlKind::TextBox) {
            blanks.push_back({row->name, layout::PointsToPixels(row->place).translated(-drawingOrigin)});
        }
    }
    return blanks;
}

const Blank& BlankFor(std::span<const Blank> blanks, std::string_view box) {
    for (const Blank& blank : blanks) {
        if (blank.box == box) {
            return blank;
        }
    }
    throw std::out_of_range("no blank for the box " + std::string(box));
}

double MiddleRow(const Blank& blank) { return MiddleOf(blank.pixels.top(), blank.pixels.height()); }

double MiddleColumn(const Blank& blank) { return MiddleOf(blank.pixels.left(), blank.pixels.width()); }

}  // namespace drawings
