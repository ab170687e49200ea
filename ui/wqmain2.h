#pragma once

#include <QWidget>
#include <optional>

#include "data/wqcon_ado.h"
#include "lookup/window_behaviour.h"
#include "ui/dialog_message_box.h"

namespace ui {
class PageSwitcher;
class WidgetFinder;
}  // namespace ui

// The main window "标准零件": the tab control wqmain2page with the flange page and, in front at start, the
// blind page, built from the layout tables of window_layout.cpp. Once built, the window finds by name every
// control the behaviour uses (lookup::FindControls) and every control whose events it routes, so that a name
// missing from the layout fails here, at start. It turns each widget event into a call of the
// lookup::WindowBehaviour handler named after it. Constructing the window runs its initialise handler, which
// opens the database and fills the pick lists.
class wqmain2 final : public QWidget {
    Q_OBJECT

public:
    wqmain2();
    ~wqmain2() override;

private:
    void buildPages();
    void connectEvents(const ui::WidgetFinder& controls);
    // Runs the handler of an event; a fault of the program that leaves it is reported once and ends the program.
    void handle(void (lookup::WindowBehaviour::*handler)());

    ui::DialogMessageBox messages_;
    db::WqconAdo ado_;
    // Made once the pages hold the controls it is bound to.
    std::optional<lookup::WindowBehaviour> behaviour_;
    ui::PageSwitcher* pages_ = nullptr;
};
