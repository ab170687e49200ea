/*
 * Draws the threaded flange: the common hubbed section with a counterbored bore, then the thread,
 * its length and the counterbore's diameter on top. Paint sets the order, and the record at the
 * end hands it out with the size and the blanks.
 */
#include "drawings/threaded_drawing.h"

#include <vector>

#include "drawings/hubbed_flange.h"

namespace drawings {

namespace {

using namespace hubbed;

constexpr double kCounterboreRadius = 49;
constexpr double kCounterboreBottom = 92.5;
// The thread's crests, the bore's edge, and its roots, a thin line in the wall.
constexpr double kThreadMinorRadius = 44;
// Between the bore's 44 and the counterbore's 49, so the root line can start at the counterbore's
// floor.
constexpr double kThreadMajorRadius = 47;
constexpr double kThreadEnd = 146.5;

std::span<const Blank> Blanks() {
    // Built on the first call and kept for the program's life, so the returned span stays valid.
    static const std::vector<Blank> blanks = BlanksUnderBoxes(layout::OtherWindowLayout(), "Threaded", "THPic", kSize);
    return blanks;
}

void DrawThread(SectionView& view) {
    Drafter& drafter = view.drafter();
    for (const double side : {-1.0, 1.0}) {
        const double minor = kAxis + side * kThreadMinorRadius;
        const double major = kAxis + side * kThreadMajorRadius;
        drafter.thinEdge(QPointF(major, kCounterboreBottom), QPointF(major, kThreadEnd));
        drafter.edge(QPointF(minor, kThreadEnd), QPointF(major, kThreadEnd));
    }
    view.diameter("THQ", kCounterboreRadius, kHubTop);
    // The thread's length inside the bore on the right, from the hub's end.
    const double lengthColumn = MiddleColumn(view.blank("THT"));
    drafter.extensionToTheLeft(kHubTop, Right(kCounterboreRadius), lengthColumn);
    drafter.extensionToTheLeft(kThreadEnd, Right(kThreadMinorRadius), lengthColumn);
    drafter.dimension(QPointF(lengthColumn, kHubTop), QPointF(lengthColumn, kThreadEnd));
}

void Paint(QPainter& painter, Facing facing, const Palette& palette) {
    Drafter drafter(painter, palette, kSize);
    SectionView view(drafter, kAxis, Blanks());
    const Flange flange{BoxNames("TH"), SteppedBore(kCounterboreRadius, kCounterboreBottom, kThreadMinorRadius), true};
    // The section comes before the thread, whose root lines lie inside the wall.
    PaintFlange(view, flange, facing);
    // A fixed facing gives the centre line one length for every facing; it starts at the hub
    // because no pipe is shown.
    view.axisLine(kHubTop, FaceBottom(flange, Facing::HigherRatings));
    DrawThread(view);
    drafter.leaveBlanks(Blanks());
}

constexpr PartDrawing kDrawing{kSize, Blanks, Paint};

}  // namespace

const PartDrawing& ThreadedFlangeDrawing() { return kDrawing; }

}  // namespace drawings
