#include "ui/beside_window.h"

#include <algorithm>

namespace ui {

namespace {

int RoomRight(const QRect& other, const QRect& screen) { return std::max(0, screen.right() - other.right()); }
int RoomLeft(const QRect& other, const QRect& screen) { return std::max(0, other.left() - screen.left()); }

// The start of a span of `length` at `wanted`, moved into [first, first + room), the start when it is longer.
int Within(int wanted, int length, int first, int room) {
    return std::max(first, std::min(wanted, first + room - length));
}

}  // namespace

int RoomBeside(const QRect& other, const QRect& screen) {
    return std::max(RoomRight(other, screen), RoomLeft(other, screen));
}

QRect PlaceBeside(const QRect& other, const QSize& size, const QRect& screen) {
    const int right = RoomRight(other, screen);
    const int left = RoomLeft(other, screen);
    int x = 0;
    if (size.width() <= right || (size.width() > left && right >= left)) {
        x = other.right() + 1;
    } else {
        x = other.left() - size.width();
    }
    x = Within(x, size.width(), screen.left(), screen.width());
    const int y = Within(other.top(), size.height(), screen.top(), screen.height());
    return QRect(QPoint(x, y), size);
}

}  // namespace ui
