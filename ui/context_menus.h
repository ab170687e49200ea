#pragma once

#include <QList>

class QAction;
class QWidget;

namespace ui {

// Offers the window's actions in a context menu anywhere on a page: on a text field (a read-out box, a pick
// list's edit) after the field's own edit actions, elsewhere alone.
void OfferActionsOnPage(QWidget& page, const QList<QAction*>& actions);

}  // namespace ui
