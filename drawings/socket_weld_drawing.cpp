#include "drawings/socket_weld_drawing.h"

#include <QRectF>
#include <vector>

#include "drawings/hubbed_flange.h"

namespace drawings {

namespace {

using namespace hubbed;

constexpr double kSocketRadius = 48;
constexpr double kSocketBottom = 120.5;
// The bore under the socket is the pipe's inside.
constexpr double kPipeInsideRadius = 38;
constexpr double kPipeOutsideRadius = 44;
// The gap between the pipe's end and the socket's bottom, larger than to scale so that it shows.
constexpr double kPipeEnd = kSocketBottom - 4;

std::span<const Blank> Blanks() {
    static const std::vector<Blank> blanks = BlanksUnderBoxes(layout::OtherWindowLayout(), "SocketWeld", "SWPic", kSize);
    return blanks;
}

void DrawSocket(SectionView& view) {
    Drafter& drafter = view.drafter();
    view.diameter("SWB", kSocketRadius, kHubTop);
    // The depth inside the pipe on the right, from the hub's end to the socket's bottom.
    const double depthColumn = MiddleColumn(view.blank("SWDepth"));
    drafter.extensionToTheLeft(kHubTop, Right(kSocketRadius), depthColumn);
    drafter.extensionToTheLeft(kSocketBottom, Right(kPipeInsideRadius), depthColumn);
    drafter.dimension(QPointF(depthColumn, kHubTop), QPointF(depthColumn, kSocketBottom));

    drafter.note(QRectF(128, 126, 24, 13), QStringLiteral("1.6"));
    drafter.leader({QPointF(150, 139.5), QPointF(127, 139.5),
                    QPointF(Left((kPipeInsideRadius + kPipeOutsideRadius) / 2), (kPipeEnd + kSocketBottom) / 2)});
}

void Paint(QPainter& painter, Facing facing, const Palette& palette) {
    Drafter drafter(painter, palette, kSize);
    SectionView view(drafter, kAxis, Blanks());
    const Flange flange{BoxNames("SW"), SteppedBore(kSocketRadius, kSocketBottom, kPipeInsideRadius), true};
    PaintFlange(view, flange, facing);
    PaintJoinedPart(drafter, PipeWall(kPipeOutsideRadius, kPipeInsideRadius, kPipeEnd));
    view.axisLine(kPipeTop, FaceBottom(flange, Facing::HigherRatings));
    DrawSocket(view);
    drafter.leaveBlanks(Blanks());
}

constexpr PartDrawing kDrawing{kSize, Blanks, Paint};

}  // namespace

const PartDrawing& SocketWeldFlangeDrawing() { return kDrawing; }

}  // namespace drawings
