#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/wqcon_ado.h"
#include "lookup/controls.h"
#include "lookup/window_behaviour.h"
#include "ui/dialog_message_box.h"

namespace ui {
class PageSwitcher;
}

// The main window "标准零件": the tab control wqmain2page with the flange page and, in front at start, the
// blind page, built from the layout tables of window_layout.cpp. The window turns each widget event into
// a call of the lookup::WindowBehaviour handler named after it; the handlers reach the controls back
// through lookup::Controls, by name. Constructing the window runs its initialise handler, which opens the
// database and fills the pick lists.
class wqmain2 final : public QWidget, public lookup::Controls {
    Q_OBJECT

public:
    wqmain2();
    ~wqmain2() override;

    lookup::PickList& pickList(std::string_view name) override;
    lookup::ReadoutBox& readoutBox(std::string_view name) override;
    lookup::OptionButton& optionButton(std::string_view name) override;
    lookup::PictureBox& pictureBox(std::string_view name) override;
    db::MessageBox& messageBox() override;

private:
    template <class Control>
    Control& control(std::string_view name);
    void buildPages();
    void connectEvents();
    void addPageActions();
    void indexControls();

    ui::DialogMessageBox messages_;
    db::WqconAdo ado_;
    lookup::WindowBehaviour behaviour_;
    ui::PageSwitcher* pages_ = nullptr;
    // Every named control, so that a handler's lookup by name does not search the widget tree each time.
    std::map<std::string, QWidget*, std::less<>> controls_;
};
