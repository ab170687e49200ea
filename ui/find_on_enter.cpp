#include "ui/find_on_enter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "ui/page_widgets.h"

namespace ui {

void FindOnEnter(const WindowPages& pages) {
    for (const PageWidgets& page : pages.pages) {
        for (QComboBox* list : {&page.rating, &page.size, &page.facing}) {
            // Queued: the list takes the item of the typed text when the key has been handled.
            QObject::connect(list->lineEdit(), &QLineEdit::returnPressed, &page.find, &QAbstractButton::click,
                             Qt::QueuedConnection);
        }
    }
}

}  // namespace ui
