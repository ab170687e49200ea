#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <span>

#include "drawings/blank.h"
#include "drawings/drafter.h"
#include "drawings/facing.h"

namespace drawings {

// The dimension drawing of one part: its size in drawing pixels, the blanks its page's read-out boxes cover,
// and its painting, in drawing pixels through the painter's transform, with every dimension's value left blank.
struct PartDrawing {
    QSize size;
    std::span<const Blank> (*blanks)();
    void (*paint)(QPainter& painter, Facing facing, const Palette& palette);
};

// The drawing as the window shows it, at `scale` image pixels per drawing pixel; the image records
// 300 × scale dots per inch, so every scale prints at one size.
QImage Rasterise(const PartDrawing& drawing, Facing facing, int scale);

}  // namespace drawings
