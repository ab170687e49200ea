#pragma once

#include "drawings/part_drawing.h"

namespace drawings {

// Sectional view of a lap-joint flange, 383 × 288 pixels: the loose ring and its short hub, the bore B rounded
// to the radius r where it meets the underside, and shown lightly the stub end through it, whose lap carries
// the face; the flange has no raised face, so every facing shows the same drawing. Its blanks lie under the
// lap-joint page's read-out boxes.
const PartDrawing& LapJointFlangeDrawing();

}  // namespace drawings
