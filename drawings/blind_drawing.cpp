#include "drawings/blind_drawing.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "drawings/section_view.h"

namespace drawings {

namespace {

constexpr QSize kSize(313, 174);

// The part, in pixel centres: radii from the axis, heights from the top of the drawing. The plate's right
// edge stays left of the bolt-hole callout, so that its extension line passes beside the callout's shelf.
constexpr double kAxis = 120.5;
constexpr double kFaceRadius = 54;
constexpr double kBoltCircleRadius = 76;
constexpr double kBoltHoleRadius = 6;
constexpr double kRimRadius = 96;

constexpr double kPlateTop = 68.5;
constexpr double kPlateUnderside = 103.5;

std::span<const Blank> Blanks() {
    static const std::vector<Blank> blanks = BlanksUnderBoxes(layout::MainWindowLayout(), "blind", "BlindPic", kSize);
    return blanks;
}

QPainterPath Plate(const SectionView& view, Facing facing) {
    QPainterPath plate;
    plate.addRect(QRectF(QPointF(view.left(kRimRadius), kPlateTop), QPointF(view.right(kRimRadius), kPlateUnderside)));
    QPainterPath face;
    face.addRect(QRectF(QPointF(view.left(kFaceRadius), kPlateUnderside),
                        QPointF(view.right(kFaceRadius), RaisedFaceBottom(kPlateUnderside, facing))));
    QPainterPath holes;
    for (const double centre : {view.left(kBoltCircleRadius), view.right(kBoltCircleRadius)}) {
        holes.addRect(QRectF(QPointF(centre - kBoltHoleRadius, kPlateTop - 1),
                             QPointF(centre + kBoltHoleRadius, kPlateUnderside + 1)));
    }
    return plate.united(face).subtracted(holes);
}

void DrawHeights(SectionView& view, Facing facing) {
    // The plate's value fills the space between its extension lines, so its arrowheads stand outside.
    Drafter& drafter = view.drafter();
    const double thicknessColumn = MiddleColumn(view.blank("BLinDC"));
    drafter.extensionToTheRight(kPlateTop, view.right(kRimRadius), thicknessColumn);
    drafter.extensionToTheRight(kPlateUnderside, view.right(kRimRadius), thicknessColumn);
    drafter.dimensionFromOutside(QPointF(thicknessColumn, kPlateTop), QPointF(thicknessColumn, kPlateUnderside),
                                 kOutsideLead, kOutsideLead);

    view.raisedFaceHeight("BLinDf1", kFaceRadius, kPlateUnderside, RaisedFaceBottom(kPlateUnderside, facing));
}

void Paint(QPainter& painter, Facing facing, const Palette& palette) {
    Drafter drafter(painter, palette, kSize);
    SectionView view(drafter, kAxis, Blanks());
    drafter.section(Plate(view, facing));
    view.axisLine(kPlateTop, RaisedFaceBottom(kPlateUnderside, Facing::HigherRatings));

    view.diameter("BlindD", kRimRadius, kPlateTop);
    view.diameter("BLinDfd", kFaceRadius, RaisedFaceBottom(kPlateUnderside, facing));
    view.boltCircle("BLinDK", kBoltCircleRadius, kPlateTop, kPlateUnderside);
    DrawHeights(view, facing);
    // A leader from the right hole.
    view.boltHoleCallout("BLinDn", "BLinDL", QPointF(view.right(kBoltCircleRadius + kBoltHoleRadius), kPlateTop));
    drafter.leaveBlanks(Blanks());
}

constexpr PartDrawing kDrawing{kSize, Blanks, Paint};

}  // namespace

const PartDrawing& BlindFlangeDrawing() { return kDrawing; }

}  // namespace drawings
