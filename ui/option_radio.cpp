#include "ui/option_radio.h"

#include <QButtonGroup>

namespace ui {

bool OptionRadio::isSelected() const { return isChecked(); }

void OptionRadio::focusInEvent(QFocusEvent* event) {
    // QAbstractButton takes the tab stop from the other buttons of an exclusive group when one gets the
    // focus; give it back.
    QRadioButton::focusInEvent(event);
    if (group()) {
        for (QAbstractButton* button : group()->buttons()) {
            button->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

}  // namespace ui
