#pragma once

#include "drawings/part_drawing.h"

namespace drawings {

// Sectional view of a weld-neck flange with a raised face, 383 × 288 pixels: the ring with a bolt hole on
// either side, the conical neck rising from it, the bore, the raised face underneath and the neck's two fillet
// radii. Its blanks lie under the flange page's read-out boxes, the hidden bore box FLWNBS included.
const PartDrawing& WeldNeckFlangeDrawing();

}  // namespace drawings
