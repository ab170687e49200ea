#pragma once

#include <QString>

namespace ui {

// The "@2x" companion of a picture file, drawn with twice its pixels for screens of a device pixel ratio
// above 1: FlangeRF1@2x.jpg beside FlangeRF1.jpg, :/drawings/BlindDesign@2x.bmp beside BlindDesign.bmp.
QString CompanionAt2x(const QString& file);

}  // namespace ui
