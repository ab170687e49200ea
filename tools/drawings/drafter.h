#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <span>

#include "tools/drawings/blank.h"

namespace drawings {

// A black sheet of the given size in pixels that records 300 dots per inch, the resolution the drawing
// files carry. The window shows them at one pixel per 1/96 inch whatever they record.
QImage NewSheet(QSize size);

// The line work of a dimension drawing on a black sheet: white outline, cyan hatching on section faces,
// yellow dimensions, leaders and notes, red dash-dot centre lines. Points are pixel centres (x.5), so that
// one-pixel lines stay sharp. Paint everything, then leaveBlanks() last.
class Drafter {
public:
    explicit Drafter(QImage& sheet);

    // A face cut by the section plane: hatched, then outlined. The hatching of every face lies on one grid,
    // so the two halves of one part read as the same part.
    void section(const QPainterPath& face);
    void centreLine(QPointF from, QPointF to);
    // A dimension line between two extension lines, the arrowheads inside pointing out onto them.
    void dimension(QPointF from, QPointF to);
    // A horizontal dimension on `row` between the verticals x = left and x = right, with its extension
    // lines from the outline at `outlineRow`, above or below the part.
    void horizontalDimension(double left, double right, double row, double outlineRow);
    // An extension line leaving the outline at (fromX, y) to the right, past a vertical dimension at `column`.
    void extensionToTheRight(double y, double fromX, double column);
    // A dimension too short to hold its arrowheads inside: they stand outside and point in onto `from`
    // and `to`, the line running on `leadBefore` ahead of `from` and `leadAfter` past `to`.
    void dimensionFromOutside(QPointF from, QPointF to, double leadBefore, double leadAfter);
    // A leader through the given points, its arrowhead on the last one.
    void leader(std::initializer_list<QPointF> points);
    void line(QPointF from, QPointF to);
    // The count and the diameter of the bolt holes side by side, a dash between them, on the shelf of a leader
    // that runs under both blanks from `shelfFar` to `shelfNear` and on to the hole.
    void boltHoleCallout(const Blank& count, const Blank& diameter, double shelfFar, double shelfNear, QPointF hole);
    void note(const QRectF& place, const QString& text);
    // Clears every blank to black, cutting the lines that run into it: what remains stops at its edges.
    void leaveBlanks(std::span<const Blank> blanks);

private:
    void arrowhead(QPointF tip, QPointF comingFrom);

    QPainter painter_;
};

}  // namespace drawings
