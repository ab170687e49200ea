#pragma once

#include "lookup/window_controls.h"

namespace lookup {

// Gives every read-out box, pick list and drawing of every page the description its tooltip shows, from the one
// table of names (data/column_names.h): "D — 法兰外径 — outside diameter (mm)", "PN (MPa) / Class — …".
void DescribeControls(const WindowControls& controls);

}  // namespace lookup
