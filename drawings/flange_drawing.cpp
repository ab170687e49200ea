#include "drawings/flange_drawing.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <vector>

#include "drawings/section_view.h"

namespace drawings {

namespace {

constexpr QSize kSize(383, 288);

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

std::span<const Blank> Blanks() {
    static const std::vector<Blank> blanks = BlanksUnderBoxes(layout::MainWindowLayout(), "Flange", "FlangePic", kSize);
    return blanks;
}

double Left(double radius) { return kAxis - radius; }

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
    const double faceBottom = RaisedFaceBottom(kRingUnderside, facing);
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

void DrawPart(SectionView& view, Facing facing) {
    view.drafter().section(LeftHalf(facing));
    view.drafter().section(RightHalf(facing));
    view.axisLine(kNeckEnd, RaisedFaceBottom(kRingUnderside, Facing::HigherRatings));
}

void DrawDiameters(SectionView& view, Facing facing) {
    // The neck widens below its base line, so the base's extension lines start clear of the fillet.
    view.diameter("FLWNN", kNeckBaseRadius, kRingTop - kLowerFilletReach);
    view.diameter("PIPEdo", kNeckEndRadius, kNeckEnd + kBevelDepth);
    view.diameter("Flfd", kFaceRadius, RaisedFaceBottom(kRingUnderside, facing));
    view.diameter("FLD", kRimRadius, kRingUnderside);
    view.boltCircle("FLK", kBoltCircleRadius, kRingTop, kRingUnderside);

    const double boreRow = MiddleRow(view.blank("FLWNBS"));
    view.drafter().dimension(QPointF(view.left(kBoreRadius), boreRow), QPointF(view.right(kBoreRadius), boreRow));
}

void DrawHeights(SectionView& view, Facing facing) {
    Drafter& drafter = view.drafter();
    const double heightColumn = MiddleColumn(view.blank("FLWNH"));
    drafter.extensionToTheRight(kNeckEnd, view.right(kBoreRadius + kLandWidth), heightColumn);
    drafter.extensionToTheRight(kRingUnderside, view.right(kRimRadius), heightColumn);
    drafter.dimension(QPointF(heightColumn, kNeckEnd), QPointF(heightColumn, kRingUnderside));

    const double thicknessColumn = MiddleColumn(view.blank("FLC"));
    drafter.extensionToTheRight(kRingTop, view.right(kRimRadius), thicknessColumn);
    drafter.dimension(QPointF(thicknessColumn, kRingTop), QPointF(thicknessColumn, kRingUnderside));

    view.raisedFaceHeight("FLf1", kFaceRadius, kRingUnderside, RaisedFaceBottom(kRingUnderside, facing));
}

void DrawFilletNotes(SectionView& view) {
    Drafter& drafter = view.drafter();
    drafter.note(QRectF(56, 42, 32, 13), QStringLiteral(u"R\u22653"));
    drafter.leader({QPointF(56, 55.5), QPointF(86, 55.5), QPointF(Left(kNeckEndRadius) - 0.5, kTaperStart)});

    drafter.note(QRectF(246, 76, 40, 13), QStringLiteral(u"R\u22654.5"));
    drafter.leader({QPointF(282, 89.5), QPointF(244, 89.5), QPointF(view.right(kNeckBaseRadius) + 1.5, kRingTop - 2)});
}

void Paint(QPainter& painter, Facing facing, const Palette& palette) {
    Drafter drafter(painter, palette, kSize);
    SectionView view(drafter, kAxis, Blanks());
    DrawPart(view, facing);
    DrawDiameters(view, facing);
    DrawHeights(view, facing);
    // A leader from the left hole.
    view.boltHoleCallout("FLn", "FLL", QPointF(Left(kBoltCircleRadius - kBoltHoleRadius), kRingTop));
    DrawFilletNotes(view);
    drafter.leaveBlanks(Blanks());
}

constexpr PartDrawing kDrawing{kSize, Blanks, Paint};

}  // namespace

const PartDrawing& WeldNeckFlangeDrawing() { return kDrawing; }

}  // namespace drawings
