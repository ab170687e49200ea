#include "ui/other_flanges_window.h"

#include <utility>

#include "layout/window_layout.h"
#include "lookup/other_pages.h"

namespace ui {

OtherFlangesWindow::OtherFlangesWindow(QWidget& mainWindow, PagesSurroundings surroundings)
    : QWidget(&mainWindow, Qt::Window),
      pages_(*this, layout::OtherWindowLayout(), lookup::kOtherPages, lookup::kOtherWindowRules, std::move(surroundings)) {
    setObjectName(QStringLiteral("otherFlangesWindow"));
    pages_.behaviour().initialiseFromOpenDatabase();
}

}  // namespace ui
