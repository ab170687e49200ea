#include "ui/context_menus.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace ui {

void OfferActionsOnPage(QWidget& page, const QList<QAction*>& actions) {
    // Labels, buttons, frames and the picture leave a right-click to the page.
    page.addActions(actions);
    page.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QLineEdit* field : page.findChildren<QLineEdit*>()) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, actions](const QPoint& at) {
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            menu->addSeparator();
            menu->addActions(actions);
            menu->exec(field->mapToGlobal(at));
        });
    }
}

}  // namespace ui
