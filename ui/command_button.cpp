#include "ui/command_button.h"

#include <QKeyEvent>

namespace ui {

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // QPushButton takes Enter only as a dialog's default button; a key held down clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace ui
