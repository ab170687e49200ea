#pragma once

class QWidget;

namespace ui {

// Gives the unit options and the find button of both pages their tooltips.
void DescribeButtons(QWidget& window);

}  // namespace ui
