#include "ui/open_table_browser.h"

#include "data/db_error.h"
#include "data/wqcon_ado.h"
#include "lookup/flange_table.h"
#include "ui/qt_text.h"
#include "ui/table_browser.h"

namespace ui {

namespace {

// A browser over the window's rows, or an empty one that says why they could not be read.
TableBrowser* NewTableBrowser(QWidget& window, const WindowPages& pages, const TableBrowser::OtherPages& otherPages,
                              const db::WqconAdo& data) {
    try {
        return new TableBrowser(window, pages, otherPages, data, lookup::FlangeTable::Read(data.connection()));
    } catch (const db::Error& error) {
        return new TableBrowser(window, pages, otherPages, data, lookup::FlangeTable({}),
                                ToQString(error.description()));
    }
}

}  // namespace

void OpenTableBrowser(QWidget& window, const WindowPages& pages, const TableBrowser::OtherPages& otherPages,
                      const db::WqconAdo& data) {
    TableBrowser* open = nullptr;
    // A closed browser may wait to be deleted; it is not the open one.
    for (TableBrowser* browser : window.findChildren<TableBrowser*>()) {
        if (browser->isVisible()) {
            open = browser;
        }
    }
    const bool opening = !open;
    if (opening) {
        open = NewTableBrowser(window, pages, otherPages, data);
        // Closed by its title bar or by Escape, the browser goes with its rows.
        QObject::connect(open, &QDialog::finished, open, &QObject::deleteLater);
    }
    open->show();
    open->raise();
    open->activateWindow();
    if (opening) {
        open->warnOfDuplicateKeys();
    }
}

}  // namespace ui
