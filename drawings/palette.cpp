/*
 * Reduces a drawing to one byte a pixel by counting its colours, ranking them and mapping the
 * pixels onto the leading ones.
 */
#include "drawings/palette.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <utility>
#include <vector>

namespace drawings {

QImage WithPalette(const QImage& drawing) {
    constexpr qsizetype kPaletteSize = 256;
    // One 32-bit value a pixel, which the row loop below can read as QRgb whatever format came in.
    const QImage pixels = drawing.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qsizetype> uses;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            ++uses[line[x]];
        }
    }
    // The hash has no fixed order, so the counts move to a vector that can be sorted.
    std::vector<std::pair<qsizetype, QRgb>> byUse;
    for (auto use = uses.cbegin(); use != uses.cend(); ++use) {
        byUse.emplace_back(use.value(), use.key());
    }
    // Most used first; of equally used colours the lower value first, so that a drawing always gets one palette.
    std::ranges::sort(byUse, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (const auto& [count, colour] : byUse) {
        if (palette.size() == kPaletteSize) {
            break;
        }
        palette.append(colour);
    }
    return pixels.convertToFormat(QImage::Format_Indexed8, palette);
}

}  // namespace drawings
