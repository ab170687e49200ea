#pragma once

#include <string>

#include "lookup/column_names.h"
#include "lookup/window_controls.h"

namespace lookup {

// Gives every read-out box, pick list and drawing of every page the description its tooltip shows, from the one
// table of names (lookup/column_names.h): "D — 法兰外径 — outside diameter (mm)", "PN (MPa) / Class — …".
void DescribeControls(const WindowControls& controls);

// The tooltips of the controls the behaviour does not describe through an interface: a page's unit option, which
// changes the designations its lists offer and never the values, and its find button.
std::string UnitOptionDescription(bool inch);
std::string FindButtonDescription(Subject part);

}  // namespace lookup
