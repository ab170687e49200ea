/*
 * Paints the line work of a drawing through a borrowed painter, in the colours of one palette. The
 * constructor saves the painter's state and the destructor restores it, so the two must stay
 * paired around all the painting. Each line, outline or note sets its own pen first and relies on
 * none left by an earlier call. Dimensions and leaders are built from line() and arrowhead(), and
 * leaveBlanks() erases whatever was painted under it.
 */
#include "drawings/drafter.h"

#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <vector>

namespace drawings {

const Palette kScreenPalette = {
    .ground = QColor(0, 0, 0),
    .outline = QColor(255, 255, 255),
    .hatching = QColor(0, 255, 255),
    .annotation = QColor(255, 255, 0),
    .centre = QColor(255, 0, 0),
    .adjacent = QColor(150, 150, 150),
};

const Palette kPaperPalette = {
    .ground = QColor(255, 255, 255),
    .outline = QColor(0, 0, 0),
    .hatching = QColor(140, 140, 140),
    .annotation = QColor(0, 0, 0),
    .centre = QColor(170, 0, 0),
    .adjacent = QColor(120, 120, 120),
};

namespace {

// Distance between hatching lines along the x axis; at 45 degrees they stand about 5 px apart.
constexpr double kHatchingStep = 7;
constexpr double kOutlineWidth = 1.5;
constexpr double kArrowLength = 7;
constexpr double kArrowHalfWidth = 2.25;
constexpr int kNotePixelSize = 11;
// Extension lines stop this far short of the outline and run this far past their dimension line.
constexpr double kGap = 2;
constexpr double kOvershoot = 3;

// Flat caps end a line exactly at its given points; square ones would add half a pixel at each end
// and narrow the gaps left at the outline.
QPen ThinPen(const QColor& colour) {
    QPen pen(colour, 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPen OutlinePen(const QColor& colour) {
    QPen pen = ThinPen(colour);
    pen.setWidthF(kOutlineWidth);
    return pen;
}

// The points must differ, as a zero distance has no direction to divide out.
QPointF UnitVector(QPointF from, QPointF to) {
    const QPointF d = to - from;
    return d / std::hypot(d.x(), d.y());
}

}  // namespace

Drafter::Drafter(QPainter& painter, const Palette& palette, QSize drawingSize) : painter_(painter), palette_(palette) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kNotePixelSize);
    painter_.setFont(font);
    painter_.fillRect(QRect(QPoint(0, 0), drawingSize), palette_.ground);
}

Drafter::~Drafter() { painter_.restore(); }

void Drafter::section(const QPainterPath& face) {
    const QRectF bounds = face.boundingRect();
    painter_.save();
    painter_.setClipPath(face, Qt::IntersectClip);
    painter_.setPen(ThinPen(palette_.hatching));
    // Lines x + y = k for k on a fixed grid, from the face's top-left corner to its bottom-right one.
    const double first = std::floor((bounds.left() + bounds.top()) / kHatchingStep) * kHatchingStep;
    // The start is rounded down to a multiple of the step: a face at (24.5, 68.5) has the sum 93
    // and starts at 91. Each line spans the full height of the bounds, overshooting the face at
    // the sides, and the clip trims it.
    for (double k = first; k <= bounds.right() + bounds.bottom(); k += kHatchingStep) {
        painter_.drawLine(QPointF(k - bounds.bottom(), bounds.bottom()), QPointF(k - bounds.top(), bounds.top()));
    }
    // Lifts the clip before the outline is stroked, or the outer half of its width would be cut
    // off.
    painter_.restore();
    painter_.setPen(OutlinePen(palette_.outline));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(face);
}

void Drafter::adjacentPart(const QPainterPath& outline) {
    painter_.setPen(ThinPen(palette_.adjacent));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(outline);
}

void Drafter::weld(const QPainterPath& bead) {
    painter_.setPen(ThinPen(palette_.adjacent));
    painter_.setBrush(palette_.adjacent);
    painter_.drawPath(bead);
    painter_.setBrush(Qt::NoBrush);
}

void Drafter::thinEdge(QPointF from, QPointF to) {
    painter_.setPen(ThinPen(palette_.outline));
    painter_.drawLine(from, to);
}

void Drafter::edge(QPointF from, QPointF to) {
    painter_.setPen(OutlinePen(palette_.outline));
    painter_.drawLine(from, to);
}

void Drafter::centreLine(QPointF from, QPointF to) {
    QPen pen = ThinPen(palette_.centre);
    // Dash lengths count in pen widths, here one pixel: dash 10, gap 3, dot 2, gap 3, repeating
    // every 18 pixels.
    pen.setDashPattern({10, 3, 2, 3});
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void Drafter::line(QPointF from, QPointF to) {
    painter_.setPen(ThinPen(palette_.annotation));
    painter_.drawLine(from, to);
}

void Drafter::dimension(QPointF from, QPointF to) {
    line(from, to);
    arrowhead(from, to);
    arrowhead(to, from);
}

void Drafter::horizontalDimension(double left, double right, double row, double outlineRow) {
    // y grows downwards, so a smaller row lies above the outline. With the outline at 108.5 and
    // the row at 20.5, the extension lines run from 106.5 up to 17.5.
    const double away = row < outlineRow ? -1 : 1;
    for (const double x : {left, right}) {
        line(QPointF(x, outlineRow + away * kGap), QPointF(x, row + away * kOvershoot));
    }
    dimension(QPointF(left, row), QPointF(right, row));
}

void Drafter::extensionToTheRight(double y, double fromX, double column) {
    line(QPointF(fromX + kGap, y), QPointF(column + kOvershoot, y));
}

void Drafter::extensionToTheLeft(double y, double fromX, double column) {
    line(QPointF(fromX - kGap, y), QPointF(column - kOvershoot, y));
}

// The line also crosses the space between the two points. From y = 68.5 to 103.5 with leads of 20
// it runs from 48.5 to 123.5. Both leads must be above zero, since each arrowhead takes its
// direction from its lead.
void Drafter::dimensionFromOutside(QPointF from, QPointF to, double leadBefore, double leadAfter) {
    const QPointF along = UnitVector(from, to);
    const QPointF start = from - along * leadBefore;
    const QPointF end = to + along * leadAfter;
    line(start, end);
    arrowhead(from, start);
    arrowhead(to, end);
}

void Drafter::leader(std::initializer_list<QPointF> points) {
    const std::vector<QPointF> path(points);
    for (std::size_t i = 1; i < path.size(); ++i) {
        line(path[i - 1], path[i]);
    }
    // Needs at least two points: the last segment gives the arrowhead its direction.
    arrowhead(path.back(), path[path.size() - 2]);
}

void Drafter::note(const QRectF& place, const QString& text) {
    painter_.setPen(palette_.annotation);
    painter_.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void Drafter::leaveBlanks(std::span<const Blank> blanks) {
    painter_.save();
    // Without antialiasing a blank's edges stay hard at fractional scales, instead of blending
    // with the lines beneath.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    for (const Blank& blank : blanks) {
        painter_.fillRect(blank.pixels, palette_.ground);
    }
    painter_.restore();
}

// For a tip at (50, 20) coming from (80, 20), back is (1, 0), the base centre (57, 20) and the
// base corners (57, 22.25) and (57, 17.75).
void Drafter::arrowhead(QPointF tip, QPointF comingFrom) {
    const QPointF back = UnitVector(tip, comingFrom);
    const QPointF across(-back.y(), back.x());
    const QPointF base = tip + back * kArrowLength;
    const QPolygonF head({tip, base + across * kArrowHalfWidth, base - across * kArrowHalfWidth});
    // A pen would stroke around the triangle and enlarge it.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(palette_.annotation);
    painter_.drawPolygon(head);
    painter_.setBrush(Qt::NoBrush);
}

}  // namespace drawings
