#pragma once

#include <QList>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "data/wqcon_ado.h"
#include "lookup/joint.h"
#include "lookup/window_behaviour.h"
#include "lookup/window_rules.h"
#include "ui/dialog_message_box.h"
#include "ui/page_widgets.h"
#include "ui/window_options.h"

class QAction;
class QWidget;

namespace ui {

class PageSwitcher;

// What a window of flange pages takes from the program: the database and the joint's tables it reads, what the
// program takes from its surroundings, and how the program's windows of their own open.
struct PagesSurroundings {
    db::WqconAdo& ado;
    const lookup::JointSource& joints;
    const WindowOptions& options;
    // Opens or raises the window of the other flange types.
    std::function<void()> openOtherFlanges;
    // Opens or raises the table dialog.
    std::function<void()> openTableBrowser;
};

// The pages of a window of flange lookups, built into the window from its layout: the window's font, caption and
// size, its tab control with every page's controls, bound by name to the behaviour over the pages' descriptions (a
// name the layout lacks fails here), each control's events routed to its page's handler. Beside them the window's
// actions (copy, print, export, the joint, the table, the other flanges, About), each with a shortcut and in the
// context menu of every page, acting on the page in front, those of a found row on its last found row.
class FlangePages {
public:
    FlangePages(QWidget& window, const layout::WindowLayout& layout, std::span<const lookup::PageDescription> pages,
                lookup::WindowRules rules, PagesSurroundings surroundings);
    // The controls go first, while the behaviour their events call into still exists.
    ~FlangePages();
    FlangePages(const FlangePages&) = delete;
    FlangePages& operator=(const FlangePages&) = delete;

    lookup::WindowBehaviour& behaviour() { return *behaviour_; }
    const WindowPages& pages() const { return *windowPages_; }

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
    void about();

    QWidget& window_;
    const layout::WindowLayout& layout_;
    PagesSurroundings surroundings_;
    DialogMessageBox messages_;
    // Made once the pages hold the controls it is bound to.
    std::optional<lookup::WindowBehaviour> behaviour_;
    PageSwitcher* switcher_ = nullptr;
    // Bound once the pages are built.
    std::optional<WindowPages> windowPages_;
    // The actions that act on the front page's last found row.
    QList<QAction*> rowActions_;
};

}  // namespace ui
