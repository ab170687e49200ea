#pragma once

#include "drawings/part_drawing.h"

namespace drawings {

// Sectional view of a slip-on flange with a raised face, 383 × 288 pixels: the ring and its short hub, the
// straight bore B, and shown lightly the pipe slipped into it, set back from the face and welded inside and at
// the hub. Its blanks lie under the slip-on page's read-out boxes.
const PartDrawing& SlipOnFlangeDrawing();

}  // namespace drawings
