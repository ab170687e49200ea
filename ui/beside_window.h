#pragma once

#include <QRect>
#include <QSize>

namespace ui {

// Where a window of the given frame size goes beside another window's frame on a screen's available area: right
// of it, or else left of it, where the screen has room; otherwise on the side with more room, over as little of
// the other window as the screen allows. Its top is the other window's top where the screen allows; it always lies
// within the screen, as far as its size does.
QRect PlaceBeside(const QRect& other, const QSize& size, const QRect& screen);

// The room the screen leaves beside the other window, the wider side's width.
int RoomBeside(const QRect& other, const QRect& screen);

}  // namespace ui
