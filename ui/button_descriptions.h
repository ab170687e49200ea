#pragma once

namespace ui {

struct WindowPages;

// Gives the unit options and the find button of every page their tooltips.
void DescribeButtons(const WindowPages& pages);

}  // namespace ui
