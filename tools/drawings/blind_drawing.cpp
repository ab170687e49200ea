#include "tools/drawings/blind_drawing.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cmath>
#include <string_view>

#include "tools/drawings/drafter.h"

namespace drawings {

namespace {

// Where the blind page lays its read-out boxes.
constexpr Blank kBlanks[] = {
    {"BlindD", 104.5, 160.5, 7, 25.7},     {"BLinDK", 104.5, 160.5, 39, 57.7},    {"BLinDn", 224.5, 256.5, 31, 49.7},
    {"BLinDL", 264.5, 304.5, 31, 49.7},    {"BLinDC", 264.5, 304.5, 81.7, 101.7}, {"BLinDf1", 240.5, 277.9, 119, 139},
    {"BLinDfd", 104.5, 160.5, 119, 137.6},
};

// The part, in pixel centres: radii from the axis, heights from the top of the drawing. The plate's right
// edge stays left of the bolt-hole callout, so that its extension line passes beside the callout's shelf.
constexpr double kAxis = 120.5;
constexpr double kFaceRadius = 54;
constexpr double kBoltCircleRadius = 76;
constexpr double kBoltHoleRadius = 6;
constexpr double kRimRadius = 96;

constexpr double kPlateTop = 68.5;
constexpr double kPlateUnderside = 103.5;

constexpr double kCentreLineOvershoot = 6;
// The values of the plate's thickness and of the raised face's height fill the space between their
// extension lines, so their arrowheads stand outside.
constexpr double kOutsideLead = 10;

double FaceBottom(Facing facing) { return kPlateUnderside + RaisedFaceHeight(facing); }

double Left(double radius) { return kAxis - radius; }
double Right(double radius) { return kAxis + radius; }

QPainterPath Plate(Facing facing) {
    QPainterPath plate;
    plate.addRect(QRectF(QPointF(Left(kRimRadius), kPlateTop), QPointF(Right(kRimRadius), kPlateUnderside)));
    QPainterPath face;
    face.addRect(QRectF(QPointF(Left(kFaceRadius), kPlateUnderside), QPointF(Right(kFaceRadius), FaceBottom(facing))));
    QPainterPath holes;
    for (const double centre : {Left(kBoltCircleRadius), Right(kBoltCircleRadius)}) {
        holes.addRect(QRectF(QPointF(centre - kBoltHoleRadius, kPlateTop - 1),
                             QPointF(centre + kBoltHoleRadius, kPlateUnderside + 1)));
    }
    return plate.united(face).subtracted(holes);
}

// A diameter on the row of its blank, its extension lines from the outline at `outlineRow`.
void Diameter(Drafter& drafter, std::string_view box, double radius, double outlineRow) {
    drafter.horizontalDimension(Left(radius), Right(radius), MiddleRow(BlankFor(kBlanks, box)), outlineRow);
}

void DrawPart(Drafter& drafter, Facing facing) {
    drafter.section(Plate(facing));
    drafter.centreLine(QPointF(kAxis, kPlateTop - kCentreLineOvershoot),
                       QPointF(kAxis, FaceBottom(Facing::HigherRatings) + kCentreLineOvershoot));
}

void DrawDiameters(Drafter& drafter, Facing facing) {
    Diameter(drafter, "BlindD", kRimRadius, kPlateTop);
    Diameter(drafter, "BLinDfd", kFaceRadius, FaceBottom(facing));

    // The bolt-circle dimension takes the bolt holes' centre lines for its extension lines.
    const double boltCircleRow = MiddleRow(BlankFor(kBlanks, "BLinDK"));
    for (const double x : {Left(kBoltCircleRadius), Right(kBoltCircleRadius)}) {
        drafter.centreLine(QPointF(x, boltCircleRow - kCentreLineOvershoot),
                           QPointF(x, kPlateUnderside + kCentreLineOvershoot));
    }
    drafter.dimension(QPointF(Left(kBoltCircleRadius), boltCircleRow),
                      QPointF(Right(kBoltCircleRadius), boltCircleRow));
}

void DrawHeights(Drafter& drafter, Facing facing) {
    const double faceBottom = FaceBottom(facing);

    const double thicknessColumn = MiddleColumn(BlankFor(kBlanks, "BLinDC"));
    drafter.extensionToTheRight(kPlateTop, Right(kRimRadius), thicknessColumn);
    drafter.extensionToTheRight(kPlateUnderside, Right(kRimRadius), thicknessColumn);
    drafter.dimensionFromOutside(QPointF(thicknessColumn, kPlateTop), QPointF(thicknessColumn, kPlateUnderside),
                                 kOutsideLead, kOutsideLead);

    // The raised face's value stands below its dimension.
    const Blank& faceHeight = BlankFor(kBlanks, "BLinDf1");
    const double faceColumn = MiddleColumn(faceHeight);
    drafter.extensionToTheRight(faceBottom, Right(kFaceRadius), faceColumn);
    drafter.dimensionFromOutside(QPointF(faceColumn, kPlateUnderside), QPointF(faceColumn, faceBottom), kOutsideLead,
                                 faceHeight.top - faceBottom);
}

// The bolt-hole callout: a leader from the right hole.
void DrawBoltHoleCallout(Drafter& drafter) {
    const Blank& count = BlankFor(kBlanks, "BLinDn");
    const Blank& diameter = BlankFor(kBlanks, "BLinDL");
    drafter.boltHoleCallout(count, diameter, std::ceil(diameter.right), count.left - 2.5,
                            QPointF(Right(kBoltCircleRadius + kBoltHoleRadius), kPlateTop));
}

}  // namespace

std::span<const Blank> BlindBlanks() { return kBlanks; }

QImage DrawBlindFlange(Facing facing) {
    QImage sheet = NewSheet(kBlindDrawingSize);
    {
        Drafter drafter(sheet);
        DrawPart(drafter, facing);
        DrawDiameters(drafter, facing);
        DrawHeights(drafter, facing);
        DrawBoltHoleCallout(drafter);
        drafter.leaveBlanks(kBlanks);
    }
    return sheet;
}

}  // namespace drawings
