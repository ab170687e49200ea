#include "drawings/slip_on_drawing.h"

#include <vector>

#include "drawings/hubbed_flange.h"

namespace drawings {

namespace {

using namespace hubbed;

constexpr double kBoreRadius = 48;
// The pipe, a little smaller than the bore, ends short of the face by about its wall.
constexpr double kPipeOutsideRadius = 46;
constexpr double kPipeInsideRadius = 38;
constexpr double kPipeEnd = 142.5;
constexpr double kWeldLeg = 8;

std::span<const Blank> Blanks() {
    static const std::vector<Blank> blanks = BlanksUnderBoxes(layout::OtherWindowLayout(), "SlipOn", "SOPic", kSize);
    return blanks;
}

void DrawPipe(Drafter& drafter) {
    PaintJoinedPart(drafter, PipeWall(kPipeOutsideRadius, kPipeInsideRadius, kPipeEnd));
    // Outside, where the pipe leaves the hub; inside, between the pipe's end and the bore.
    QPainterPath welds;
    welds.moveTo(Left(kPipeOutsideRadius), kHubTop - kWeldLeg);
    welds.lineTo(Left(kPipeOutsideRadius), kHubTop);
    welds.lineTo(Left(kPipeOutsideRadius + kWeldLeg), kHubTop);
    welds.closeSubpath();
    welds.moveTo(Left(kBoreRadius), kPipeEnd);
    welds.lineTo(Left(kBoreRadius - kWeldLeg), kPipeEnd);
    welds.lineTo(Left(kBoreRadius), kPipeEnd + kWeldLeg);
    welds.closeSubpath();
    for (const QPainterPath& half : {welds, Mirrored(welds)}) {
        drafter.weld(half);
    }
}

void Paint(QPainter& painter, Facing facing, const Palette& palette) {
    Drafter drafter(painter, palette, kSize);
    SectionView view(drafter, kAxis, Blanks());
    const Flange flange{BoxNames("SO"), SteppedBore(kBoreRadius, kHubTop, kBoreRadius), true};
    PaintFlange(view, flange, facing);
    DrawPipe(drafter);
    view.axisLine(kPipeTop, FaceBottom(flange, Facing::HigherRatings));
    // The bore shows between the pipe's end and the face, so its diameter stands under the part.
    view.diameter("SOB", kBoreRadius, FaceBottom(flange, facing));
    drafter.leaveBlanks(Blanks());
}

constexpr PartDrawing kDrawing{kSize, Blanks, Paint};

}  // namespace

const PartDrawing& SlipOnFlangeDrawing() { return kDrawing; }

}  // namespace drawings
