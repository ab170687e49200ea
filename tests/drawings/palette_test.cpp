#include "drawings/palette.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <string_view>

#include "drawings/drawing_set.h"

namespace {

qsizetype ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

// The built-in drawings take a palette: one of few colours keeps every pixel, one of more keeps all but a few
// pixels in a thousand, at its smoothed edges, and the ground and the blanks stay black.
TEST(Palette, KeepsADrawingAsItWasDrawn) {
    int paletted = 0;
    for (const drawings::NamedDrawing& drawing : drawings::AllDrawings()) {
        if (!std::string_view(drawing.fileName).ends_with(".bmp")) {
            continue;
        }
        ++paletted;
        SCOPED_TRACE(drawing.fileName);
        const QImage drawn = drawings::Draw(drawing).convertToFormat(QImage::Format_RGB32);
        const QImage withPalette = drawings::WithPalette(drawn);
        ASSERT_EQ(withPalette.format(), QImage::Format_Indexed8);
        ASSERT_LE(withPalette.colorCount(), 256);
        const QImage shown = withPalette.convertToFormat(QImage::Format_RGB32);
        if (ColourCount(drawn) <= 256) {
            EXPECT_EQ(shown, drawn);
            continue;
        }
        qsizetype differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb was = drawn.pixel(x, y);
                const QRgb is = shown.pixel(x, y);
                if (was == qRgb(0, 0, 0)) {
                    ASSERT_EQ(is, was) << x << ", " << y;
                }
                differing += was != is ? 1 : 0;
            }
        }
        EXPECT_LE(differing * 1000, qsizetype(drawn.width()) * drawn.height());
    }
    EXPECT_EQ(paletted, 12);
}

}  // namespace
