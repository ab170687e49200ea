/*
 * Builds and paints what the hubbed flange types have in common. A caller fills a Flange with its
 * box names, bore and face flag; PaintFlange then builds the left half, mirrors it and draws the
 * dimensions over both halves. The same helpers give callers their bores and joined parts, so
 * these line up with the common outline.
 */
#include "drawings/hubbed_flange.h"

#include <QRectF>
#include <QTransform>

namespace drawings::hubbed {

namespace {

// How far the fillet where the hub meets the ring reaches along the outline from its corner.
constexpr double kHubFilletReach = 5;

QPainterPath LeftHalf(const Flange& flange, Facing facing) {
    QPainterPath solid;
    solid.addRect(QRectF(QPointF(Left(kRimRadius), kRingTop), QPointF(kAxis, kRingUnderside)));
    QPainterPath hub;
    // The hub runs one pixel into the ring, to 109.5 against the ring's top at 108.5, so the union
    // has no seam; the fillet and the face overlap it likewise.
    hub.addRect(QRectF(QPointF(Left(kHubRadius), kHubTop), QPointF(kAxis, kRingTop + 1)));
    QPainterPath fillet;
    fillet.moveTo(Left(kHubRadius), kRingTop - kHubFilletReach);
    fillet.quadTo(QPointF(Left(kHubRadius), kRingTop), QPointF(Left(kHubRadius + kHubFilletReach), kRingTop));
    fillet.lineTo(Left(kHubRadius), kRingTop + 1);
    fillet.closeSubpath();
    solid = solid.united(hub).united(fillet);
    if (flange.raisedFace) {
        QPainterPath face;
        face.addRect(QRectF(QPointF(Left(kFaceRadius), kRingUnderside - 1), QPointF(kAxis, FaceBottom(flange, facing))));
        solid = solid.united(face);
    }
    QPainterPath hole;
    // Spans radii 87 to 109, clear of the face at 71, and one pixel beyond the ring at both ends
    // so that no skin is left.
    hole.addRect(QRectF(QPointF(Left(kBoltCircleRadius + kBoltHoleRadius), kRingTop - 1),
                        QPointF(Left(kBoltCircleRadius - kBoltHoleRadius), kRingUnderside + 1)));
    // The cuts follow the unions, since a face joined after the bore was cut would close it again.
    return solid.subtracted(hole).subtracted(flange.leftBore);
}

void DrawHeights(SectionView& view, const Flange& flange, Facing facing) {
    Drafter& drafter = view.drafter();
    const double heightColumn = MiddleColumn(view.blank(flange.boxes("H")));
    drafter.extensionToTheRight(kHubTop, Right(kHubRadius), heightColumn);
    drafter.extensionToTheRight(kRingUnderside, Right(kRimRadius), heightColumn);
    drafter.dimension(QPointF(heightColumn, kHubTop), QPointF(heightColumn, kRingUnderside));

    const double thicknessColumn = MiddleColumn(view.blank(flange.boxes("C")));
    // No second line at the underside: the one drawn to H's column passes C's, whose box lies
    // nearer to the part.
    drafter.extensionToTheRight(kRingTop, Right(kRimRadius), thicknessColumn);
    drafter.dimension(QPointF(thicknessColumn, kRingTop), QPointF(thicknessColumn, kRingUnderside));

    if (flange.raisedFace) {
        view.raisedFaceHeight(flange.boxes("f1"), kFaceRadius, kRingUnderside, FaceBottom(flange, facing));
    }
}

}  // namespace

QPainterPath Mirrored(const QPainterPath& leftHalf) {
    // Maps x to 319 - x: the left rim at 31.5 lands on 287.5, which is Right(128).
    const QTransform mirror(-1, 0, 0, 1, 2 * kAxis, 0);
    return mirror.map(leftHalf);
}

QPainterPath SteppedBore(double upperRadius, double step, double lowerRadius) {
    QPainterPath bore;
    bore.moveTo(kAxis, kAboveThePart);
    bore.lineTo(Left(upperRadius), kAboveThePart);
    // With equal radii this point and the next coincide, and the bore is straight whatever the
    // step.
    bore.lineTo(Left(upperRadius), step);
    bore.lineTo(Left(lowerRadius), step);
    bore.lineTo(Left(lowerRadius), kBelowThePart);
    bore.lineTo(kAxis, kBelowThePart);
    bore.closeSubpath();
    return bore;
}

QPainterPath PipeWall(double outsideRadius, double insideRadius, double end) {
    QPainterPath wall;
    wall.addRect(QRectF(QPointF(Left(outsideRadius), kPipeTop), QPointF(Left(insideRadius), end)));
    return wall;
}

void PaintJoinedPart(Drafter& drafter, const QPainterPath& leftHalf) {
    drafter.adjacentPart(leftHalf);
    drafter.adjacentPart(Mirrored(leftHalf));
}

double FaceBottom(const Flange& flange, Facing facing) {
    return flange.raisedFace ? RaisedFaceBottom(kRingUnderside, facing) : kRingUnderside;
}

void PaintFlange(SectionView& view, const Flange& flange, Facing facing) {
    const QPainterPath left = LeftHalf(flange, facing);
    view.drafter().section(left);
    view.drafter().section(Mirrored(left));

    view.diameter(flange.boxes("N"), kHubRadius, kHubTop);
    // The lap-joint page has no fd or f1 box, so neither name may be looked up without a raised
    // face.
    if (flange.raisedFace) {
        view.diameter(flange.boxes("fd"), kFaceRadius, FaceBottom(flange, facing));
    }
    view.boltCircle(flange.boxes("K"), kBoltCircleRadius, kRingTop, kRingUnderside);
    view.diameter(flange.boxes("D"), kRimRadius, kRingUnderside);
    DrawHeights(view, flange, facing);
    // A leader from the left hole.
    view.boltHoleCallout(flange.boxes("n"), flange.boxes("L"), QPointF(Left(kBoltCircleRadius - kBoltHoleRadius), kRingTop));
}

}  // namespace drawings::hubbed
