#pragma once

#include <QImage>

namespace drawings {

// The drawing with a palette of its most used colours, at most 256: line work in a few inks keeps every pixel
// but the rarest shades of its smoothed edges, each of which takes the nearest colour of the palette. A PNG
// with a palette decodes in about a third of the time of one in full colour.
QImage WithPalette(const QImage& drawing);

}  // namespace drawings
