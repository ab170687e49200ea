/*
 * Renders a part's drawing into an image, enlarging the painter and the recorded resolution by the
 * same factor.
 */
#include "drawings/part_drawing.h"

#include <cmath>

namespace drawings {

namespace {

constexpr double kDotsPerMeterAtOneScale = 300 / 0.0254;

}  // namespace

QImage Rasterise(const PartDrawing& drawing, Facing facing, int scale) {
    QImage image(drawing.size * scale, QImage::Format_RGB32);
    // Scale 2 gives 23622 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(kDotsPerMeterAtOneScale * scale));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        // The inner scope ends the painter before the image is returned.
        QPainter painter(&image);
        painter.scale(scale, scale);
        drawing.paint(painter, facing, kScreenPalette);
    }
    return image;
}

}  // namespace drawings
