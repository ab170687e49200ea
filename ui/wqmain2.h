#pragma once

#include <QWidget>
#include <memory>

#include "data/wqcon_ado.h"
#include "lookup/database_joint_source.h"
#include "ui/flange_pages.h"
#include "ui/page_widgets.h"
#include "ui/window_options.h"

namespace ui {
class OtherFlangesWindow;
}  // namespace ui

// The main window "标准零件": the tab control wqmain2page with the flange page and, in front at start, the
// blind page, built from the layout tables of window_layout.cpp and bound to the pages of lookup::kWindowPages by
// ui::FlangePages, which also gives the window its actions. Constructing the window runs its initialise handler,
// which opens the database and fills the pick lists.
//
// The window of the other flange types (ui/other_flanges_window.h) is built the first time it is opened, by the
// action otherFlanges of either window, over the same database.
class wqmain2 final : public QWidget {
    Q_OBJECT

public:
    explicit wqmain2(ui::WindowOptions options = {});
    ~wqmain2() override;

    // The widgets of the described pages, as the table browser reaches them.
    const ui::WindowPages& pages() const { return pages_.pages(); }
    // The widgets of the pages of the other flange types: builds their window the first time, shows it and brings
    // it to the front.
    const ui::WindowPages& otherPages();

private:
    // What a window of flange pages takes from the program, the main window's or the other one.
    ui::PagesSurroundings surroundings();
    void openTableBrowser();

    ui::WindowOptions options_;
    db::WqconAdo ado_;
    lookup::DatabaseJointSource jointSource_{ado_};
    ui::FlangePages pages_;
    // Built when first opened; goes before the pages and the database it reads.
    std::unique_ptr<ui::OtherFlangesWindow> other_;
};
