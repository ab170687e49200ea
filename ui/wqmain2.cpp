#include "ui/wqmain2.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <vector>

#include "data/program_database.h"
#include "lookup/about_text.h"
#include "lookup/control_descriptions.h"
#include "lookup/event_handler.h"
#include "ui/button_descriptions.h"
#include "ui/context_menus.h"
#include "ui/find_on_enter.h"
#include "ui/open_table_browser.h"
#include "ui/page_builder.h"
#include "ui/page_switcher.h"
#include "ui/program_folder.h"
#include "ui/result_actions.h"
#include "ui/widget_finder.h"
#include "ui/window_layout.h"

namespace {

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

// An action of the window: its name, text and shortcut, and what it does.
struct ActionRoute {
    const char* name;
    const char* text;
    const char* shortcut;
    // Acts on the last found row of the page in front, and so waits for that page's first find.
    bool onFoundRow;
    void (wqmain2::*trigger)();
};

}  // namespace

wqmain2::wqmain2() : messages_(*this), ado_(ui::ProgramFolder()) {
    const ui::WindowLayout& layout = ui::MainWindowLayout();
    // Set once here; every control inherits it.
    setFont(QFont(QStringList{QString::fromUtf8(layout.fontFamily), QString::fromUtf8(layout.fallbackFontFamily)},
                  layout.fontPointSize, QFont::Normal));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedSize(ui::PointsToPixels(layout.clientWidth), ui::PointsToPixels(layout.clientHeight));
    buildPages();
    ui::WidgetFinder controls(*this);
    const lookup::WindowControls bound = lookup::FindControls(controls, messages_);
    lookup::DescribeControls(bound);
    ui::DescribeButtons(*this);
    behaviour_.emplace(bound, ado_);
    connectEvents(controls);
    ui::FindOnEnter(*this);
    createActions();
    behaviour_->UserForm_Initialize();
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

void wqmain2::connectEvents(const ui::WidgetFinder& controls) {
    for (const EventRoute& route : kButtonClicks) {
        connect(&controls.find<QPushButton>(route.control, "push button"), &QPushButton::clicked, this,
                [this, handler = route.handler] { handle(handler); });
    }
    for (const EventRoute& route : kOptionClicks) {
        connect(&controls.find<QRadioButton>(route.control, "option button"), &QRadioButton::toggled, this,
                [this, handler = route.handler](bool selected) {
                    if (selected) {
                        handle(handler);
                    }
                });
    }
    for (const EventRoute& route : kListChanges) {
        connect(&controls.find<QComboBox>(route.control, "pick list"), &QComboBox::editTextChanged, this,
                [this, handler = route.handler] { handle(handler); });
    }
}

void wqmain2::createActions() {
    // In the order of the context menu; another action is one more row here.
    static constexpr ActionRoute kActions[] = {
        {"copyResults", "复制结果 Copy results", "Ctrl+Shift+C", true, &wqmain2::copyResults},
        {"printSheet", "打印… Print…", "Ctrl+P", true, &wqmain2::printSheet},
        {"printPreview", "打印预览 Print preview", "Ctrl+Shift+P", true, &wqmain2::printPreview},
        {"exportSheetPdf", "导出 PDF… Export PDF…", "Ctrl+Shift+E", true, &wqmain2::exportSheetPdf},
        {"tableBrowser", "数据表 Table…", "Ctrl+T", false, &wqmain2::tableBrowser},
        {"about", "关于 About", "F1", false, &wqmain2::about},
    };
    QList<QAction*> actions;
    for (const ActionRoute& route : kActions) {
        auto* action = new QAction(QString::fromUtf8(route.text), this);
        action->setObjectName(QString::fromUtf8(route.name));
        action->setShortcut(QKeySequence(QString::fromUtf8(route.shortcut)));
        connect(action, &QAction::triggered, this,
                [this, trigger = route.trigger] { handle([this, trigger] { (this->*trigger)(); }); });
        actions << action;
        if (route.onFoundRow) {
            rowActions_ << action;
        }
    }
    // Shortcuts of the window's own actions work wherever the focus is in it.
    addActions(actions);
    for (const ui::PageLayout& page : ui::MainWindowLayout().pages) {
        ui::OfferActionsOnPage(*findChild<QWidget*>(QString::fromUtf8(page.name)), actions);
    }
    connect(pages_, &ui::PageSwitcher::currentChanged, this, &wqmain2::refreshActions);
    refreshActions();
}

void wqmain2::handle(const std::function<void()>& handler) {
    if (!lookup::RunEventHandler(messages_, handler)) {
        QCoreApplication::exit(EXIT_FAILURE);
    }
    refreshActions();
}

void wqmain2::handle(void (lookup::WindowBehaviour::*handler)()) {
    handle([this, handler] { (*behaviour_.*handler)(); });
}

const lookup::FoundRow* wqmain2::frontRow() const {
    const bool blind = pages_->currentPage()->objectName() == QLatin1String("blind");
    return behaviour_->lastFoundRow(blind ? lookup::Page::Blind : lookup::Page::Flange);
}

void wqmain2::refreshActions() {
    const bool found = frontRow() != nullptr;
    for (QAction* action : rowActions_) {
        action->setEnabled(found);
    }
}

void wqmain2::copyResults() {
    if (const lookup::FoundRow* row = frontRow()) {
        ui::CopyResult(*row);
    }
}

void wqmain2::printSheet() {
    if (const lookup::FoundRow* row = frontRow()) {
        ui::PrintSheet(*this, *row);
    }
}

void wqmain2::printPreview() {
    if (const lookup::FoundRow* row = frontRow()) {
        ui::PreviewSheet(*this, *row);
    }
}

void wqmain2::exportSheetPdf() {
    if (const lookup::FoundRow* row = frontRow()) {
        ui::ExportSheetPdf(*this, *row);
    }
}

void wqmain2::tableBrowser() { ui::OpenTableBrowser(*this, ado_); }

void wqmain2::about() {
    ui::ShowAbout(*this, lookup::ReadDatabaseFacts(ado_, ui::ProgramFolder() / db::kDatabaseFileName));
}
