#pragma once

#include <QPointF>
#include <span>
#include <string_view>

#include "drawings/blank.h"
#include "drawings/drafter.h"

namespace drawings {

// A sectional view of a round part about a vertical axis, its dimensions drawn through the blanks of the
// page's read-out boxes: what every flange drawing shares. Radii are measured from the axis, heights from the
// top of the drawing, both in pixel centres.
class SectionView {
public:
    SectionView(Drafter& drafter, double axis, std::span<const Blank> blanks)
        : drafter_(drafter), axis_(axis), blanks_(blanks) {}

    Drafter& drafter() { return drafter_; }
    double axis() const { return axis_; }
    double left(double radius) const { return axis_ - radius; }
    double right(double radius) const { return axis_ + radius; }
    const Blank& blank(std::string_view box) const { return BlankFor(blanks_, box); }

    // The centre line through the part, from `top` to `bottom`.
    void axisLine(double top, double bottom);
    // A diameter on the middle row of its box's blank, its extension lines from the outline at `outlineRow`.
    void diameter(std::string_view box, double radius, double outlineRow);
    // The bolt circle: the holes' centre lines, through the part from `partTop` to `partBottom` and on to
    // the dimension's row, serve as its extension lines.
    void boltCircle(std::string_view box, double radius, double partTop, double partBottom);
    // The raised face's height on the right: the face is too low to hold arrowheads, so they stand outside,
    // and the value stands below the dimension.
    void raisedFaceHeight(std::string_view box, double faceRadius, double faceTop, double faceBottom);
    // The count and the diameter of the bolt holes side by side, a dash between them, on the shelf of a leader
    // that runs under both blanks and on to the hole from the shelf's end nearer to the part.
    void boltHoleCallout(std::string_view countBox, std::string_view diameterBox, QPointF hole);

private:
    Drafter& drafter_;
    double axis_;
    std::span<const Blank> blanks_;
};

// Centre lines run this far beyond what they mark.
inline constexpr double kCentreLineOvershoot = 6;
// A dimension too short for its arrowheads runs this far outside its extension lines.
inline constexpr double kOutsideLead = 10;

}  // namespace drawings
