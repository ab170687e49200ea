#pragma once

#include <QWidget>

#include "ui/flange_pages.h"

namespace ui {

// The window "其他法兰", otherFlangesWindow, of the slip-on, socket-welding, threaded and lap-joint flanges: a window
// of its own over the main window, not modal, its pages those of lookup::kOtherPages, built from the other
// window's layout as the main window's pages are from theirs, with the faults the specified window keeps mended
// (lookup/window_rules.h). It reads the database the main window opened: built, it fills its lists and says once
// which of its pages' tables the database lacks.
class OtherFlangesWindow final : public QWidget {
    Q_OBJECT

public:
    OtherFlangesWindow(QWidget& mainWindow, PagesSurroundings surroundings);

    const WindowPages& pages() const { return pages_.pages(); }

private:
    FlangePages pages_;
};

}  // namespace ui
