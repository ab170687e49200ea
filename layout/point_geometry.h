#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace layout {

// A place in points (1/72 inch), measured from the top-left corner of the containing client area.
struct PointRect {
    double left;
    double top;
    double width;
    double height;
};

// The window is drawn at 96 pixels per inch: 4/3 pixel per point.
inline int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }

inline QPoint PointsToPixels(double left, double top) { return QPoint(PointsToPixels(left), PointsToPixels(top)); }

// Rounds the edges rather than the size, so controls that touch in points also touch in pixels.
inline QRect PointsToPixels(const PointRect& place) {
    const QPoint topLeft = PointsToPixels(place.left, place.top);
    const QPoint bottomRight = PointsToPixels(place.left + place.width, place.top + place.height);
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

// Where content of the given size starts when it is centred in a box, clipped where it is larger; an odd
// pixel of difference goes to the right and the bottom.
inline QPoint CentredOffset(QSize box, QSize content) {
    return QPoint((box.width() - content.width()) / 2, (box.height() - content.height()) / 2);
}

}  // namespace layout
