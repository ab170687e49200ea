#pragma once

class QAction;
class QWidget;

namespace db {
class WqconAdo;
}

namespace ui {

// The window's action "数据表 Table…" (Ctrl+T, objectName tableBrowser). It opens the table browser over every
// row of the database the window opened, read once through a cursor of its own, or brings the open browser to
// the front. The action is the window's, so its shortcut works on either page; the window offers it in its
// pages' context menus.
QAction* CreateTableBrowserAction(QWidget& window, const db::WqconAdo& data);

}  // namespace ui
