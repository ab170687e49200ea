#pragma once

#include "drawings/part_drawing.h"

namespace drawings {

// Sectional view of a blind flange, 313 × 174 pixels: a solid plate with a bolt hole near each end and the
// raised face on its underside. Its blanks lie under the blind page's read-out boxes.
const PartDrawing& BlindFlangeDrawing();

}  // namespace drawings
