#include "ui/table_browser_action.h"

#include <QAction>
#include <QPointer>

#include "data/db_error.h"
#include "data/wqcon_ado.h"
#include "lookup/flange_table.h"
#include "ui/table_browser.h"

namespace ui {

namespace {

// A browser over the window's rows, or an empty one that says why they could not be read.
TableBrowser* OpenTableBrowser(QWidget& window, const db::WqconAdo& data) {
    try {
        return new TableBrowser(window, lookup::FlangeTable::Read(data.connection()));
    } catch (const db::Error& error) {
        return new TableBrowser(window, lookup::FlangeTable({}), QString::fromStdString(error.description()));
    }
}

}  // namespace

QAction* CreateTableBrowserAction(QWidget& window, const db::WqconAdo& data) {
    auto* action = new QAction("数据表 Table…", &window);
    action->setObjectName("tableBrowser");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [&window, &data, open = QPointer<TableBrowser>()]() mutable {
        if (!open || !open->isVisible()) {
            open = OpenTableBrowser(window, data);
            // Closed by its title bar or by Escape, the browser goes with its rows.
            QObject::connect(open, &QDialog::finished, open, &QObject::deleteLater);
        }
        open->show();
        open->raise();
        open->activateWindow();
    });
    return action;
}

}  // namespace ui
