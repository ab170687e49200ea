#pragma once

#include <QComboBox>
#include <string>

#include "lookup/controls.h"

namespace ui {

// An editable drop-down list. Typed text is completed inline to the first item that begins with it, and
// any text may be typed; editTextChanged() is its change event, raised on every change of the shown value.
class PickListCombo final : public QComboBox, public lookup::PickList {
    Q_OBJECT

public:
    explicit PickListCombo(QWidget* parent);

    void clear() override;
    void addItem(const std::string& text) override;
    std::string value() const override;
    void setDescription(const std::string& text) override;
};

}  // namespace ui
