#include "drawings/lap_joint_drawing.h"

#include <vector>

#include "drawings/hubbed_flange.h"

namespace drawings {

namespace {

using namespace hubbed;

constexpr double kBoreRadius = 49;
constexpr double kCornerRadius = 12;
// The stub end: its tube, a little smaller than the bore, and the lap under the flange out to the face's
// diameter, bent with a radius that clears the bore's corner.
constexpr double kStubOutsideRadius = 45;
constexpr double kStubInsideRadius = 39;
constexpr double kLapRadius = kFaceRadius;
constexpr double kLapBottom = kRingUnderside + kStubOutsideRadius - kStubInsideRadius;
constexpr double kBendRadius = 8;

std::span<const Blank> Blanks() {
    static const std::vector<Blank> blanks = BlanksUnderBoxes(layout::OtherWindowLayout(), "LapJoint", "LJPic", kSize);
    return blanks;
}

QPainterPath LeftBore() {
    QPainterPath bore;
    bore.moveTo(kAxis, kAboveThePart);
    bore.lineTo(Left(kBoreRadius), kAboveThePart);
    bore.lineTo(Left(kBoreRadius), kRingUnderside - kCornerRadius);
    bore.quadTo(QPointF(Left(kBoreRadius), kRingUnderside), QPointF(Left(kBoreRadius + kCornerRadius), kRingUnderside));
    bore.lineTo(Left(kBoreRadius + kCornerRadius), kBelowThePart);
    bore.lineTo(kAxis, kBelowThePart);
    bore.closeSubpath();
    return bore;
}

// The left half of the stub end: the tube down through the bore, bent out into the lap.
QPainterPath StubEnd() {
    const double bendCentre = Left(kStubOutsideRadius + kBendRadius);
    QPainterPath stub;
    stub.moveTo(Left(kStubOutsideRadius), kPipeTop);
    stub.lineTo(Left(kStubOutsideRadius), kRingUnderside - kBendRadius);
    stub.quadTo(QPointF(Left(kStubOutsideRadius), kRingUnderside), QPointF(bendCentre, kRingUnderside));
    stub.lineTo(Left(kLapRadius), kRingUnderside);
    stub.lineTo(Left(kLapRadius), kLapBottom);
    stub.lineTo(bendCentre, kLapBottom);
    stub.quadTo(QPointF(Left(kStubInsideRadius), kLapBottom), QPointF(Left(kStubInsideRadius), kRingUnderside - kBendRadius));
    stub.lineTo(Left(kStubInsideRadius), kPipeTop);
    stub.closeSubpath();
    return stub;
}

void DrawBore(SectionView& view) {
    view.diameter("LJB", kBoreRadius, kHubTop);
    // A leader from under the radius's value to the middle of the rounded corner.
    const QRect value = view.blank("LJr").pixels;
    const double shelf = value.bottom() + 1.5;
    const QPointF corner(Left(kBoreRadius + kCornerRadius / 4), kRingUnderside - kCornerRadius / 4);
    view.drafter().leader({QPointF(value.right() + 1, shelf), QPointF(value.left() - 2.5, shelf), corner});
}

void Paint(QPainter& painter, Facing, const Palette& palette) {
    Drafter drafter(painter, palette, kSize);
    SectionView view(drafter, kAxis, Blanks());
    const Flange flange{BoxNames("LJ"), LeftBore(), false};
    PaintFlange(view, flange, Facing::LowerRatings);
    PaintJoinedPart(drafter, StubEnd());
    view.axisLine(kPipeTop, kLapBottom);
    DrawBore(view);
    drafter.leaveBlanks(Blanks());
}

constexpr PartDrawing kDrawing{kSize, Blanks, Paint};

}  // namespace

const PartDrawing& LapJointFlangeDrawing() { return kDrawing; }

}  // namespace drawings
