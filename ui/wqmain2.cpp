#include "ui/wqmain2.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/page_builder.h"
#include "ui/page_switcher.h"
#include "ui/table_browser_action.h"
#include "ui/window_layout.h"

namespace {

// Stands in for SimSun where it is missing, with the Chinese glyphs the captions need.
constexpr const char* kFallbackFontFamily = "AR PL UMing CN";

using Behaviour = lookup::WindowBehaviour;

// A widget event of a named control and the handler it runs.
struct EventRoute {
    const char* control;
    void (Behaviour::*handler)();
};

constexpr EventRoute kButtonClicks[] = {
    {"Flangefind", &Behaviour::Flangefind_Click},
    {"Blindfind", &Behaviour::blindfind_Click},
};

// Raised each time the option becomes selected, by mouse or keyboard.
constexpr EventRoute kOptionClicks[] = {
    {"FLUnit_mm", &Behaviour::FLUnit_mm_Click},
    {"FLUnit_in", &Behaviour::FLUnit_in_Click},
    {"BLUnit_mm", &Behaviour::BLUnit_mm_Click},
    {"BLUnit_in", &Behaviour::BLUnit_in_Click},
};

// Raised on every change of the shown value: typing, picking, or the list being emptied.
constexpr EventRoute kListChanges[] = {
    {"FlangePN", &Behaviour::FlangePN_Change},
    {"BLinDPN", &Behaviour::BLinDPN_Change},
};

}  // namespace

wqmain2::wqmain2() : messages_(*this), behaviour_(*this, ado_) {
    const ui::WindowLayout& layout = ui::MainWindowLayout();
    // Set once here; every control inherits it.
    setFont(QFont(QStringList{QString::fromUtf8(layout.fontFamily), QString::fromUtf8(kFallbackFontFamily)},
                  layout.fontPointSize, QFont::Normal));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedSize(ui::PointsToPixels(layout.clientWidth), ui::PointsToPixels(layout.clientHeight));
    buildPages();
    indexControls();
    connectEvents();
    addPageActions();
    behaviour_.UserForm_Initialize();
}

wqmain2::~wqmain2() {
    // The controls go first, while the behaviour their events call into still exists.
    delete pages_;
}

void wqmain2::buildPages() {
    const ui::WindowLayout& layout = ui::MainWindowLayout();
    const QRect switcher = ui::PointsToPixels(layout.pageSwitcher);
    pages_ = new ui::PageSwitcher(ui::PointsToPixels(layout.pageArea), this);
    pages_->setObjectName(QString::fromUtf8(layout.pageSwitcherName));
    pages_->setGeometry(switcher);

    std::vector<QWidget*> tabStops{pages_};
    for (const ui::PageLayout& pageLayout : layout.pages) {
        QWidget* page = pages_->addPage(QString::fromUtf8(pageLayout.name), QString::fromUtf8(pageLayout.caption));
        ui::BuildControls(*page, pageLayout.controls, layout);
        const std::vector<QWidget*> pageStops = ui::TabStops(*page, pageLayout.controls, layout);
        tabStops.insert(tabStops.end(), pageStops.begin(), pageStops.end());
    }
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1], tabStops[i]);
    }
    pages_->setCurrentIndex(layout.startPage);
}

void wqmain2::connectEvents() {
    for (const EventRoute& route : kButtonClicks) {
        connect(&control<QPushButton>(route.control), &QPushButton::clicked, this,
                [this, handler = route.handler] { (behaviour_.*handler)(); });
    }
    for (const EventRoute& route : kOptionClicks) {
        connect(&control<QRadioButton>(route.control), &QRadioButton::toggled, this,
                [this, handler = route.handler](bool selected) {
                    if (selected) {
                        (behaviour_.*handler)();
                    }
                });
    }
    for (const EventRoute& route : kListChanges) {
        connect(&control<QComboBox>(route.control), &QComboBox::editTextChanged, this,
                [this, handler = route.handler] { (behaviour_.*handler)(); });
    }
}

// The window's actions, offered in the context menu of each page.
void wqmain2::addPageActions() {
    QAction* tableBrowser = ui::CreateTableBrowserAction(*this, ado_);
    for (const ui::PageLayout& page : ui::MainWindowLayout().pages) {
        auto* pageWidget = findChild<QWidget*>(QString::fromUtf8(page.name));
        pageWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
        pageWidget->addAction(tableBrowser);
    }
}

void wqmain2::indexControls() {
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty()) {
            controls_.emplace(widget->objectName().toStdString(), widget);
        }
    }
}

template <class Control>
Control& wqmain2::control(std::string_view name) {
    const auto named = controls_.find(name);
    auto* found = named == controls_.end() ? nullptr : dynamic_cast<Control*>(named->second);
    if (!found) {
        throw std::out_of_range("the window has no control " + std::string(name) + " of that kind");
    }
    return *found;
}

lookup::PickList& wqmain2::pickList(std::string_view name) { return control<lookup::PickList>(name); }

lookup::ReadoutBox& wqmain2::readoutBox(std::string_view name) { return control<lookup::ReadoutBox>(name); }

lookup::OptionButton& wqmain2::optionButton(std::string_view name) { return control<lookup::OptionButton>(name); }

lookup::PictureBox& wqmain2::pictureBox(std::string_view name) { return control<lookup::PictureBox>(name); }

db::MessageBox& wqmain2::messageBox() { return messages_; }
