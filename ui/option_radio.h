#pragma once

#include <QRadioButton>

#include "lookup/controls.h"

namespace ui {

// An option button of a frame's group. Unlike Qt's usual exclusive group, every option of the group is
// a tab stop of its own, selected or not.
class OptionRadio final : public QRadioButton, public lookup::OptionButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;
    bool isSelected() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace ui
