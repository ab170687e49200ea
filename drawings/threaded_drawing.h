#pragma once

#include "drawings/part_drawing.h"

namespace drawings {

// Sectional view of a threaded flange with a raised face, 383 × 288 pixels: the ring and its short hub, the
// counterbore Q at the hub's end and the pipe thread from it towards the face, its length T from the hub's end.
// Its blanks lie under the threaded page's read-out boxes.
const PartDrawing& ThreadedFlangeDrawing();

}  // namespace drawings
