#pragma once

#include <QList>
#include <QWidget>
#include <functional>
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
//
// Beside the controls of the layout the window has actions (copy, print, export, about...), each with a shortcut
// and in a context menu on both pages; they act on the page in front, the first three on its last found row.
class wqmain2 final : public QWidget {
    Q_OBJECT

public:
    wqmain2();
    ~wqmain2() override;

private:
    void buildPages();
    void connectEvents(const ui::WidgetFinder& controls);
    void createActions();
    // Runs the handler of an event; a fault of the program that leaves it is reported once and ends the program.
    void handle(const std::function<void()>& handler);
    void handle(void (lookup::WindowBehaviour::*handler)());

    // The page in front's last found row; nullptr before its first.
    const lookup::FoundRow* frontRow() const;
    // Enables the actions on a found row while the page in front has one.
    void refreshActions();
    void copyResults();
    void printSheet();
    void printPreview();
    void exportSheetPdf();
    void tableBrowser();
    void about();

    ui::DialogMessageBox messages_;
    db::WqconAdo ado_;
    // Made once the pages hold the controls it is bound to.
    std::optional<lookup::WindowBehaviour> behaviour_;
    ui::PageSwitcher* pages_ = nullptr;
    // The actions that act on the front page's last found row.
    QList<QAction*> rowActions_;
};
