#include "tools/drawings/flange_drawing.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <string_view>

#include "tools/drawings/drafter.h"

namespace drawings {

namespace {

// Where the flange page lays its read-out boxes.
constexpr Blank kBlanks[] = {
    {"FLWNN", 127.5, 183.5, 0, 18.7}, {"PIPEdo", 127.5, 183.5, 24, 42.7},   {"FLn", -0.5, 31.5, 64, 82.7},
    {"FLL", 39.5, 79.5, 64, 82.7},    {"FLWNBS", 135.5, 191.5, 104, 122.7}, {"FLWNH", 327.5, 375.5, 88, 108},
    {"FLC", 303.5, 343.5, 120, 140},  {"FLf1", 295.5, 335.5, 172, 192},     {"Flfd", 135.5, 183.5, 216, 236},
    {"FLK", 135.5, 183.5, 240, 260},  {"FLD", 135.5, 183.5, 264, 284},
};

// The part, in pixel centres: radii from the axis, heights from the top of the drawing.
constexpr double kAxis = 159.5;
constexpr double kBoreRadius = 42;
constexpr double kNeckEndRadius = 54;   // the welding end, of the pipe's outside diameter
constexpr double kNeckBaseRadius = 70;  // where the neck meets the ring
constexpr double kFaceRadius = 84;
constexpr double kBoltCircleRadius = 106;
constexpr double kBoltHoleRadius = 8;
constexpr double kRimRadius = 130;

constexpr double kNeckEnd = 48.5;
// The welding end is bevelled on the outside, leaving a narrow land beside the bore.
constexpr double kLandWidth = 2;
constexpr double kBevelDepth = 8;
constexpr double kTaperStart = 64.5;  // the neck runs straight from its bevel down to here, then widens
constexpr double kRingTop = 108.5;
constexpr double kRingUnderside = 152.5;

// How far each fillet reaches along the outline from its corner.
constexpr double kUpperFilletReach = 4;  // R >= 3, where the straight end meets the taper
constexpr double kLowerFilletReach = 6;  // R >= 4.5, where the taper meets the ring

// Centre lines run this far beyond what they mark.
constexpr double kCentreLineOvershoot = 6;
// The raised face is too low to hold arrowheads between its extension lines; the one above stands this far
// outside.
constexpr double kOutsideLead = 10;

double FaceBottom(Facing facing) { return kRingUnderside + RaisedFaceHeight(facing); }

double Left(double radius) { return kAxis - radius; }
double Right(double radius) { return kAxis + radius; }

// A point on the left taper, `fromTop` pixels down along it from where it starts.
QPointF TaperPoint(double fromTop) {
    const QPointF top(Left(kNeckEndRadius), kTaperStart);
    const QPointF base(Left(kNeckBaseRadius), kRingTop);
    const QPointF along = base - top;
    return top + along * (fromTop / std::hypot(along.x(), along.y()));
}

double TaperLength() { return std::hypot(kNeckBaseRadius - kNeckEndRadius, kRingTop - kTaperStart); }

// The left half of the section: neck wall, ring cut through its bolt hole, and raised face.
QPainterPath LeftHalf(Facing facing) {
    const double faceBottom = FaceBottom(facing);
    QPainterPath half;
    half.moveTo(Left(kBoreRadius), kNeckEnd);
    half.lineTo(Left(kBoreRadius + kLandWidth), kNeckEnd);
    half.lineTo(Left(kNeckEndRadius), kNeckEnd + kBevelDepth);
    half.lineTo(Left(kNeckEndRadius), kTaperStart - kUpperFilletReach);
    half.quadTo(QPointF(Left(kNeckEndRadius), kTaperStart), TaperPoint(kUpperFilletReach));
    half.lineTo(TaperPoint(TaperLength() - kLowerFilletReach));
    half.quadTo(QPointF(Left(kNeckBaseRadius), kRingTop), QPointF(Left(kNeckBaseRadius + kLowerFilletReach), kRingTop));
    half.lineTo(Left(kRimRadius), kRingTop);
    half.lineTo(Left(kRimRadius), kRingUnderside);
    half.lineTo(Left(kFaceRadius), kRingUnderside);
    half.lineTo(Left(kFaceRadius), faceBottom);
    half.lineTo(Left(kBoreRadius), faceBottom);
    half.closeSubpath();

    QPainterPath hole;
    hole.addRect(QRectF(QPointF(Left(kBoltCircleRadius + kBoltHoleRadius), kRingTop - 1),
                        QPointF(Left(kBoltCircleRadius - kBoltHoleRadius), kRingUnderside + 1)));
    return half.subtracted(hole);
}

QPainterPath RightHalf(Facing facing) {
    const QTransform mirror(-1, 0, 0, 1, 2 * kAxis, 0);
    return mirror.map(LeftHalf(facing));
}

// A diameter on the row of its blank, its extension lines from the outline at `outlineRow`.
void Diameter(Drafter& drafter, std::string_view box, double radius, double outlineRow) {
    drafter.horizontalDimension(Left(radius), Right(radius), MiddleRow(BlankFor(kBlanks, box)), outlineRow);
}

void DrawPart(Drafter& drafter, Facing facing) {
    drafter.section(LeftHalf(facing));
    drafter.section(RightHalf(facing));
    drafter.centreLine(QPointF(kAxis, kNeckEnd - kCentreLineOvershoot),
                       QPointF(kAxis, FaceBottom(Facing::HigherRatings) + kCentreLineOvershoot));
}

void DrawDiameters(Drafter& drafter, Facing facing) {
    // The neck widens below its base line, so the base's extension lines start clear of the fillet.
    Diameter(drafter, "FLWNN", kNeckBaseRadius, kRingTop - kLowerFilletReach);
    Diameter(drafter, "PIPEdo", kNeckEndRadius, kNeckEnd + kBevelDepth);
    Diameter(drafter, "Flfd", kFaceRadius, FaceBottom(facing));
    Diameter(drafter, "FLD", kRimRadius, kRingUnderside);

    // The bolt-circle dimension takes the bolt holes' centre lines for its extension lines.
    const double boltCircleRow = MiddleRow(BlankFor(kBlanks, "FLK"));
    for (const double x : {Left(kBoltCircleRadius), Right(kBoltCircleRadius)}) {
        drafter.centreLine(QPointF(x, kRingTop - kCentreLineOvershoot),
                           QPointF(x, boltCircleRow + kCentreLineOvershoot));
    }
    drafter.dimension(QPointF(Left(kBoltCircleRadius), boltCircleRow),
                      QPointF(Right(kBoltCircleRadius), boltCircleRow));

    const double boreRow = MiddleRow(BlankFor(kBlanks, "FLWNBS"));
    drafter.dimension(QPointF(Left(kBoreRadius), boreRow), QPointF(Right(kBoreRadius), boreRow));
}

void DrawHeights(Drafter& drafter, Facing facing) {
    const double faceBottom = FaceBottom(facing);

    const double heightColumn = MiddleColumn(BlankFor(kBlanks, "FLWNH"));
    drafter.extensionToTheRight(kNeckEnd, Right(kBoreRadius + kLandWidth), heightColumn);
    drafter.extensionToTheRight(kRingUnderside, Right(kRimRadius), heightColumn);
    drafter.dimension(QPointF(heightColumn, kNeckEnd), QPointF(heightColumn, kRingUnderside));

    const double thicknessColumn = MiddleColumn(BlankFor(kBlanks, "FLC"));
    drafter.extensionToTheRight(kRingTop, Right(kRimRadius), thicknessColumn);
    drafter.dimension(QPointF(thicknessColumn, kRingTop), QPointF(thicknessColumn, kRingUnderside));

    // The raised face is too low to hold arrowheads; its value stands below the dimension.
    const Blank& faceHeight = BlankFor(kBlanks, "FLf1");
    const double faceColumn = MiddleColumn(faceHeight);
    drafter.extensionToTheRight(faceBottom, Right(kFaceRadius), faceColumn);
    drafter.dimensionFromOutside(QPointF(faceColumn, kRingUnderside), QPointF(faceColumn, faceBottom), kOutsideLead,
                                 faceHeight.top - faceBottom);
}

// The bolt-hole callout: a leader from the left hole.
void DrawBoltHoleCallout(Drafter& drafter) {
    const Blank& count = BlankFor(kBlanks, "FLn");
    const Blank& diameter = BlankFor(kBlanks, "FLL");
    drafter.boltHoleCallout(count, diameter, 0, std::ceil(diameter.right),
                            QPointF(Left(kBoltCircleRadius - kBoltHoleRadius), kRingTop));
}

void DrawFilletNotes(Drafter& drafter) {
    drafter.note(QRectF(56, 42, 32, 13), QStringLiteral(u"R\u22653"));
    drafter.leader({QPointF(56, 55.5), QPointF(86, 55.5), QPointF(Left(kNeckEndRadius) - 0.5, kTaperStart)});

    drafter.note(QRectF(246, 76, 40, 13), QStringLiteral(u"R\u22654.5"));
    drafter.leader({QPointF(282, 89.5), QPointF(244, 89.5), QPointF(Right(kNeckBaseRadius) + 1.5, kRingTop - 2)});
}

}  // namespace

std::span<const Blank> FlangeBlanks() { return kBlanks; }

QImage DrawWeldNeckFlange(Facing facing) {
    QImage sheet = NewSheet(kFlangeDrawingSize);
    {
        Drafter drafter(sheet);
        DrawPart(drafter, facing);
        DrawDiameters(drafter, facing);
        DrawHeights(drafter, facing);
        DrawBoltHoleCallout(drafter);
        DrawFilletNotes(drafter);
        drafter.leaveBlanks(kBlanks);
    }
    return sheet;
}

}  // namespace drawings
