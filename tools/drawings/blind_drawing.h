#pragma once

#include <QImage>
#include <QSize>
#include <span>

#include "tools/drawings/blank.h"
#include "tools/drawings/facing.h"

namespace drawings {

inline constexpr QSize kBlindDrawingSize(313, 174);

// The blanks of the blind flange drawing, one for each read-out box of the blind page laid over it.
std::span<const Blank> BlindBlanks();

// Sectional view of a blind flange: a solid plate with a bolt hole near each end and the raised face on its
// underside, with every dimension's value left blank.
QImage DrawBlindFlange(Facing facing);

}  // namespace drawings
