#pragma once

#include <QImage>
#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "drawings/facing.h"
#include "drawings/part_drawing.h"

namespace drawings {

// One of the picture files the program uses: the design-time drawing of a page (a BMP of 8 bits a pixel, built
// into the program) or one of its facing drawings (JPEG, read from the working directory), each at one image
// pixel per drawing pixel and, for screens of a device pixel ratio above 1, at two under the same name with "@2x".
struct NamedDrawing {
    std::string fileName;
    const PartDrawing& (*part)();
    Facing facing;
    int scale;
};

// For each page of the window, then of the window of the other flange types, its design-time drawing and then
// each facing's drawings in their order, each followed by its @2x companion: FlangeDesign.bmp,
// FlangeDesign@2x.bmp, FlangeRF1.jpg, ... LapJointRF2@2x.jpg. A design-time drawing shows the first facing's
// first drawing.
std::span<const NamedDrawing> AllDrawings();

// The drawing of that file name, or nullptr when there is none.
const NamedDrawing* FindDrawing(std::string_view fileName);

QImage Draw(const NamedDrawing& drawing);

// Writes a drawing in the format its file name's suffix names, a JPEG at quality 95. The file records the
// drawing's resolution. Throws std::runtime_error naming the file when it cannot be written.
void WriteDrawing(const QImage& drawing, const QString& path);

}  // namespace drawings
