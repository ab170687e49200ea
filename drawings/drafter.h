#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <span>

#include "drawings/blank.h"

namespace drawings {

// The colours of a drawing: the ground it stands on and its five kinds of line work.
struct Palette {
    QColor ground;
    QColor outline;
    QColor hatching;
    QColor annotation;
    QColor centre;
    // The parts a flange is joined to, shown lightly: pipe, stub end, welds.
    QColor adjacent;
};

// The window's drawings: white outline, cyan hatching, yellow dimensions, leaders and notes, red dash-dot
// centre lines and grey adjacent parts on a black ground.
extern const Palette kScreenPalette;
// A printed sheet's: black outline and dimensions, grey hatching and adjacent parts and dark red centre lines
// on white paper.
extern const Palette kPaperPalette;

// The line work of a dimension drawing, painted in the drawing's own pixels through a painter whose transform
// places and scales them on any device: an image at one or two device pixels per drawing pixel, a PDF, a
// printer. Points are pixel centres (x.5), so that one-pixel lines stay sharp on a whole-number scale.
// Paint everything, then leaveBlanks() last.
class Drafter {
public:
    // Fills the drawing's area with the palette's ground. The painter's state is restored when the drafter goes.
    Drafter(QPainter& painter, const Palette& palette, QSize drawingSize);
    ~Drafter();
    Drafter(const Drafter&) = delete;
    Drafter& operator=(const Drafter&) = delete;

    // A face cut by the section plane: hatched, then outlined. The hatching of every face lies on one grid,
    // so the two halves of one part read as the same part.
    void section(const QPainterPath& face);
    // A part the drawn one is joined to, outlined thinly and not hatched; a weld, filled.
    void adjacentPart(const QPainterPath& outline);
    void weld(const QPainterPath& bead);
    // A thin line of the part itself, such as the roots of a thread.
    void thinEdge(QPointF from, QPointF to);
    // A visible edge of the part drawn on its own, such as where a thread ends.
    void edge(QPointF from, QPointF to);
    void centreLine(QPointF from, QPointF to);
    // A dimension line between two extension lines, the arrowheads inside pointing out onto them.
    void dimension(QPointF from, QPointF to);
    // A horizontal dimension on `row` between the verticals x = left and x = right, with its extension
    // lines from the outline at `outlineRow`, above or below the part.
    void horizontalDimension(double left, double right, double row, double outlineRow);
    // An extension line leaving the outline at (fromX, y) to the right, past a vertical dimension at `column`.
    void extensionToTheRight(double y, double fromX, double column);
    // The same to the left, for a vertical dimension inside a bore.
    void extensionToTheLeft(double y, double fromX, double column);
    // A dimension too short to hold its arrowheads inside: they stand outside and point in onto `from`
    // and `to`, the line running on `leadBefore` ahead of `from` and `leadAfter` past `to`.
    void dimensionFromOutside(QPointF from, QPointF to, double leadBefore, double leadAfter);
    // A leader through the given points, its arrowhead on the last one.
    void leader(std::initializer_list<QPointF> points);
    void line(QPointF from, QPointF to);
    void note(const QRectF& place, const QString& text);
    // Clears every blank to the ground, cutting the lines that run into it: what remains stops at its edges.
    void leaveBlanks(std::span<const Blank> blanks);

private:
    void arrowhead(QPointF tip, QPointF comingFrom);

    QPainter& painter_;
    const Palette& palette_;
};

}  // namespace drawings
