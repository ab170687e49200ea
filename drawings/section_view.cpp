/*
 * Draws a round part's dimensions through the places reserved for their values. The dimension
 * methods find a box's blank by name, take the row or column through its middle and measure the
 * part from the axis, so moving a box in the page layout moves its dimension too.
 */
#include "drawings/section_view.h"

#include <algorithm>
#include <cmath>

namespace drawings {

namespace {

// The leader leaves the shelf this far beside the blank nearer to the part.
constexpr double kShelfClearance = 2.5;
// The dash between the count and the diameter stops this far short of both.
constexpr double kDashClearance = 2;

}  // namespace

void SectionView::axisLine(double top, double bottom) {
    drafter_.centreLine(QPointF(axis_, top - kCentreLineOvershoot), QPointF(axis_, bottom + kCentreLineOvershoot));
}

void SectionView::diameter(std::string_view box, double radius, double outlineRow) {
    drafter_.horizontalDimension(left(radius), right(radius), MiddleRow(blank(box)), outlineRow);
}

void SectionView::boltCircle(std::string_view box, double radius, double partTop, double partBottom) {
    const double row = MiddleRow(blank(box));
    for (const double x : {left(radius), right(radius)}) {
        // Covers the part and the dimension's row on whichever side it lies: a part from 108.5 to
        // 152.5 and a row at 250 give a line from 102.5 to 256.
        drafter_.centreLine(QPointF(x, std::min(row, partTop) - kCentreLineOvershoot),
                            QPointF(x, std::max(row, partBottom) + kCentreLineOvershoot));
    }
    drafter_.dimension(QPointF(left(radius), row), QPointF(right(radius), row));
}

void SectionView::raisedFaceHeight(std::string_view box, double faceRadius, double faceTop, double faceBottom) {
    const Blank& value = blank(box);
    const double column = MiddleColumn(value);
    // Only the face's bottom gets an extension line here; the caller supplies the one at its top,
    // as DrawHeights does with the ring's underside.
    drafter_.extensionToTheRight(faceBottom, right(faceRadius), column);
    drafter_.dimensionFromOutside(QPointF(column, faceTop), QPointF(column, faceBottom), kOutsideLead,
                                  value.pixels.top() - faceBottom);
}

void SectionView::boltHoleCallout(std::string_view countBox, std::string_view diameterBox, QPointF hole) {
    const QRect count = blank(countBox).pixels;
    const QRect diameter = blank(diameterBox).pixels;
    const double between = MiddleRow(blank(countBox));
    drafter_.line(QPointF(count.right() + 1 + kDashClearance, between),
                  QPointF(diameter.left() - kDashClearance, between));

    // QRect's bottom is its last row, so 1.5 more is the centre of the row just below the blank.
    const double shelf = count.bottom() + 1.5;
    const double start = count.left();
    const double end = diameter.right() + 1;
    // Blanks from 0 to 80 with the axis at 159.5 put the part on the right, and the leader leaves
    // the shelf at 82.5.
    const bool partOnTheRight = axis_ > end;
    const QPointF outer(partOnTheRight ? start : end, shelf);
    const QPointF inner(partOnTheRight ? end + kShelfClearance : start - kShelfClearance, shelf);
    drafter_.leader({outer, inner, hole});
}

}  // namespace drawings
