#pragma once

#include "ui/table_browser.h"

class QWidget;

namespace db {
class WqconAdo;
}

namespace ui {

struct WindowPages;

// Opens the table browser over every row of the database the window opened, read once through a cursor of its
// own, or brings the open browser to the front: one browser at a time. A browser just opened warns of keys that
// more than one row holds. A row of another type than HG20615's is shown on a page of `otherPages`.
void OpenTableBrowser(QWidget& window, const WindowPages& pages, const TableBrowser::OtherPages& otherPages,
                      const db::WqconAdo& data);

}  // namespace ui
