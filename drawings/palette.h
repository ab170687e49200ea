#pragma once

#include <QImage>

namespace drawings {

// The drawing with a palette of its most used colours, at most 256: line work in a few inks keeps every pixel
// but the rarest shades of its smoothed edges, each of which takes the nearest colour of the palette. A BMP
// of such a picture holds one byte a pixel, which is read as it stands: no decoding, unlike a PNG.
QImage WithPalette(const QImage& drawing);

}  // namespace drawings
