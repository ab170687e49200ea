#pragma once

#include <span>
#include <vector>

#include "layout/window_layout.h"

class QWidget;

namespace ui {

// Creates a page's controls from its layout rows, in stacking order, each named, placed and captioned as
// its row says. A frame's controls go inside it and form one exclusive group.
void BuildControls(QWidget& page, std::span<const layout::ControlLayout> controls, const layout::WindowLayout& layout);

// The controls of a page that take the focus, in tab order; a frame's controls stand at its tab index.
// Labels, pictures and hidden controls take no focus.
std::vector<QWidget*> TabStops(const QWidget& page, std::span<const layout::ControlLayout> controls,
                               const layout::WindowLayout& layout);

}  // namespace ui
