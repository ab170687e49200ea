#pragma once

#include <QImage>
#include <QString>
#include <span>
#include <string_view>

namespace drawings {

// One of the picture files the program uses: the design-time drawing of a page (PNG, built into the program)
// or one of its two facing drawings (JPEG, read from the working directory).
struct NamedDrawing {
    std::string_view fileName;
    QImage (*draw)();
};

// The six drawings: FlangeDesign.png, FlangeRF1.jpg, FlangeRF2.jpg, BlindDesign.png, BlindRF1.jpg,
// BlindRF2.jpg. A design-time drawing shows the facing of the lower ratings.
std::span<const NamedDrawing> AllDrawings();

// The drawing of that file name, or nullptr when there is none.
const NamedDrawing* FindDrawing(std::string_view fileName);

// Writes a drawing in the format its file name's suffix names, a JPEG at quality 95. The file records the
// drawing's resolution. Throws std::runtime_error naming the file when it cannot be written.
void WriteDrawing(const QImage& drawing, const QString& path);

}  // namespace drawings
