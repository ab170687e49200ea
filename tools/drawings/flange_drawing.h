#pragma once

#include <QImage>
#include <QSize>
#include <span>

#include "tools/drawings/blank.h"
#include "tools/drawings/facing.h"

namespace drawings {

inline constexpr QSize kFlangeDrawingSize(383, 288);

// The blanks of the weld-neck flange drawing, one for each read-out box of the flange page laid over it,
// the hidden bore box FLWNBS included.
std::span<const Blank> FlangeBlanks();

// Sectional view of a weld-neck flange with a raised face: the ring with a bolt hole on either side, the
// conical neck rising from it, the bore, the raised face underneath and the neck's two fillet radii, with
// every dimension's value left blank.
QImage DrawWeldNeckFlange(Facing facing);

}  // namespace drawings
