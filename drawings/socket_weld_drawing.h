#pragma once

#include "drawings/part_drawing.h"

namespace drawings {

// Sectional view of a socket-welding flange with a raised face, 383 × 288 pixels: the ring and its short hub,
// the socket bored from the hub's end to its depth, the smaller bore on to the face, and shown lightly the pipe
// in the socket, its end clear of the socket's bottom by the 1.6 mm gap. Its blanks lie under the socket-welding
// page's read-out boxes.
const PartDrawing& SocketWeldFlangeDrawing();

}  // namespace drawings
