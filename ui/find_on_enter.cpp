#include "ui/find_on_enter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "ui/page_controls.h"
#include "ui/widget_finder.h"

namespace ui {

void FindOnEnter(QWidget& window) {
    const WidgetFinder controls(window);
    for (const PageControls& page : kPageControls) {
        QAbstractButton& find = controls.find<QAbstractButton>(page.find, "push button");
        for (const char* name : {page.rating, page.size, page.facing}) {
            QLineEdit* edit = controls.find<QComboBox>(name, "pick list").lineEdit();
            // Queued: the list takes the item of the typed text when the key has been handled.
            QObject::connect(edit, &QLineEdit::returnPressed, &find, &QAbstractButton::click, Qt::QueuedConnection);
        }
    }
}

}  // namespace ui
