#include "tools/drawings/drafter.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <vector>

namespace drawings {

namespace {

// 300 dots per inch.
constexpr int kDotsPerMeter = 11811;

const QColor kOutline(255, 255, 255);
const QColor kHatching(0, 255, 255);
const QColor kAnnotation(255, 255, 0);
const QColor kCentre(255, 0, 0);

// Distance between hatching lines along the x axis; at 45 degrees they stand about 5 px apart.
constexpr double kHatchingStep = 7;
constexpr double kOutlineWidth = 1.5;
constexpr double kArrowLength = 7;
constexpr double kArrowHalfWidth = 2.25;
constexpr int kNotePixelSize = 11;
// Extension lines stop this far short of the outline and run this far past their dimension line.
constexpr double kGap = 2;
constexpr double kOvershoot = 3;

QPen ThinPen(const QColor& colour) {
    QPen pen(colour, 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPointF UnitVector(QPointF from, QPointF to) {
    const QPointF d = to - from;
    return d / std::hypot(d.x(), d.y());
}

}  // namespace

QImage NewSheet(QSize size) {
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    sheet.setDotsPerMeterX(kDotsPerMeter);
    sheet.setDotsPerMeterY(kDotsPerMeter);
    return sheet;
}

Drafter::Drafter(QImage& sheet) : painter_(&sheet) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kNotePixelSize);
    painter_.setFont(font);
}

void Drafter::section(const QPainterPath& face) {
    const QRectF bounds = face.boundingRect();
    painter_.save();
    painter_.setClipPath(face);
    painter_.setPen(ThinPen(kHatching));
    // Lines x + y = k for k on a fixed grid, from the face's top-left corner to its bottom-right one.
    const double first = std::floor((bounds.left() + bounds.top()) / kHatchingStep) * kHatchingStep;
    for (double k = first; k <= bounds.right() + bounds.bottom(); k += kHatchingStep) {
        painter_.drawLine(QPointF(k - bounds.bottom(), bounds.bottom()), QPointF(k - bounds.top(), bounds.top()));
    }
    painter_.restore();
    QPen outline = ThinPen(kOutline);
    outline.setWidthF(kOutlineWidth);
    painter_.setPen(outline);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(face);
}

void Drafter::centreLine(QPointF from, QPointF to) {
    QPen pen = ThinPen(kCentre);
    pen.setDashPattern({10, 3, 2, 3});
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void Drafter::line(QPointF from, QPointF to) {
    painter_.setPen(ThinPen(kAnnotation));
    painter_.drawLine(from, to);
}

void Drafter::dimension(QPointF from, QPointF to) {
    line(from, to);
    arrowhead(from, to);
    arrowhead(to, from);
}

void Drafter::horizontalDimension(double left, double right, double row, double outlineRow) {
    const double away = row < outlineRow ? -1 : 1;
    for (const double x : {left, right}) {
        line(QPointF(x, outlineRow + away * kGap), QPointF(x, row + away * kOvershoot));
    }
    dimension(QPointF(left, row), QPointF(right, row));
}

void Drafter::extensionToTheRight(double y, double fromX, double column) {
    line(QPointF(fromX + kGap, y), QPointF(column + kOvershoot, y));
}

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
    arrowhead(path.back(), path[path.size() - 2]);
}

void Drafter::boltHoleCallout(const Blank& count, const Blank& diameter, double shelfFar, double shelfNear,
                              QPointF hole) {
    const double between = MiddleRow(count);
    line(QPointF(count.right + 2, between), QPointF(diameter.left - 2, between));
    const double shelf = std::ceil(count.bottom) + 0.5;
    leader({QPointF(shelfFar, shelf), QPointF(shelfNear, shelf), hole});
}

void Drafter::note(const QRectF& place, const QString& text) {
    painter_.setPen(kAnnotation);
    painter_.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void Drafter::leaveBlanks(std::span<const Blank> blanks) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Blank& blank : blanks) {
        painter_.fillRect(BlankPixels(blank), Qt::black);
    }
    painter_.restore();
}

void Drafter::arrowhead(QPointF tip, QPointF comingFrom) {
    const QPointF back = UnitVector(tip, comingFrom);
    const QPointF across(-back.y(), back.x());
    const QPointF base = tip + back * kArrowLength;
    const QPolygonF head({tip, base + across * kArrowHalfWidth, base - across * kArrowHalfWidth});
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kAnnotation);
    painter_.drawPolygon(head);
    painter_.setBrush(Qt::NoBrush);
}

}  // namespace drawings
