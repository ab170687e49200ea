#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

#include "data/wqcon_ado.h"
#include "lookup/database_joint_source.h"
#include "lookup/window_behaviour.h"
#include "ui/dialog_message_box.h"
#include "ui/page_widgets.h"
#include "ui/window_options.h"

namespace ui {
class PageSwitcher;
class WidgetFinder;
}  // namespace ui

// The main window "标准零件": the tab control wqmain2page with the flange page and, in front at start, the
// blind page, built from the layout tables of window_layout.cpp. Once built, the window finds by name every
// control the behaviour uses on the pages of lookup::kWindowPages (lookup::FindControls) and every control whose
// events it routes, so that a name missing from the layout fails here, at start. It turns each widget event of a
// page into a call of that page's lookup::WindowBehaviour handler. Constructing the window runs its initialise
// handler, which opens the database and fills the pick lists.
//
// Beside the controls of the layout the window has actions (copy, print, export, about...), each with a shortcut
// and in a context menu on both pages; they act on the page in front, all but the table and the About box on its
// last found row.
class wqmain2 final : public QWidget {
    Q_OBJECT

public:
    explicit wqmain2(ui::WindowOptions options = {});
    ~wqmain2() override;

    // The widgets of the described pages, as the table browser reaches them.
    const ui::WindowPages& pages() const { return *windowPages_; }

private:
    void buildPages();
    void connectEvents();
    void createActions();
    // Runs the handler of an event; a fault of the program that leaves it is reported once and ends the program.
    void handle(const std::function<void()>& handler);

    // The position of the page in front among the described pages.
    std::size_t frontPage() const;
    // The page in front's last found row; nullptr before its first.
    const lookup::FoundRow* frontRow() const;
    // Enables the actions on a found row while the page in front has one.
    void refreshActions();
    void copyResults();
    void printSheet();
    void printPreview();
    void exportSheetPdf();
    void jointDetails();
    void tableBrowser();
    void about();

    ui::WindowOptions options_;
    ui::DialogMessageBox messages_;
    db::WqconAdo ado_;
    lookup::DatabaseJointSource jointSource_{ado_};
    // Made once the pages hold the controls it is bound to.
    std::optional<lookup::WindowBehaviour> behaviour_;
    ui::PageSwitcher* pages_ = nullptr;
    // Bound once the pages are built.
    std::optional<ui::WindowPages> windowPages_;
    // The actions that act on the front page's last found row.
    QList<QAction*> rowActions_;
};
