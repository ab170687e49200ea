#include "ui/wqmain2.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data/program_database.h"
#include "layout/window_layout.h"
#include "lookup/about_text.h"
#include "lookup/control_descriptions.h"
#include "lookup/event_handler.h"
#include "ui/button_descriptions.h"
#include "ui/context_menus.h"
#include "ui/find_on_enter.h"
#include "ui/joint_dialog.h"
#include "ui/open_table_browser.h"
#include "ui/page_builder.h"
#include "ui/page_switcher.h"
#include "ui/result_actions.h"
#include "ui/widget_finder.h"

namespace {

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

wqmain2::wqmain2(ui::WindowOptions options)
    : options_(std::move(options)), messages_(*this), ado_(options_.programFolder, options_.limits) {
    const layout::WindowLayout& layout = *options_.layout;
    // Set once here; every control inherits it.
    setFont(QFont(QStringList{QString::fromUtf8(layout.fontFamily), QString::fromUtf8(layout.fallbackFontFamily)},
                  layout.fontPointSize, QFont::Normal));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedSize(layout::PointsToPixels(layout.clientWidth), layout::PointsToPixels(layout.clientHeight));
    buildPages();
    ui::WidgetFinder controls(*this);
    const lookup::WindowControls bound = lookup::FindControls(controls, messages_);
    windowPages_.emplace(ui::FindWindowPages(controls, *pages_, layout));
    lookup::DescribeControls(bound);
    ui::DescribeButtons(*windowPages_);
    behaviour_.emplace(bound, ado_);
    connectEvents();
    ui::FindOnEnter(*windowPages_);
    createActions();
    behaviour_->UserForm_Initialize();
}

wqmain2::~wqmain2() {
    // The controls go first, while the behaviour their events call into still exists.
    delete pages_;
}

void wqmain2::buildPages() {
    const layout::WindowLayout& layout = *options_.layout;
    const QRect switcher = layout::PointsToPixels(layout.pageSwitcher);
    pages_ = new ui::PageSwitcher(layout::PointsToPixels(layout.pageArea), this);
    pages_->setObjectName(QString::fromUtf8(layout.pageSwitcherName));
    pages_->setGeometry(switcher);

    std::vector<QWidget*> tabStops{pages_};
    for (const layout::PageLayout& pageLayout : layout.pages) {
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
    for (std::size_t page = 0; page < windowPages_->pages.size(); ++page) {
        const ui::PageWidgets& widgets = windowPages_->pages[page];
        connect(&widgets.find, &QAbstractButton::clicked, this,
                [this, page] { handle([this, page] { behaviour_->lookUp(page); }); });
        // Raised each time the option becomes selected, by mouse or keyboard.
        for (const auto& [option, unit] :
             {std::pair{&widgets.metricOption, "mm"}, std::pair{&widgets.inchOption, "in"}}) {
            connect(option, &QAbstractButton::toggled, this, [this, page, unit](bool selected) {
                if (selected) {
                    handle([this, page, unit] { behaviour_->unitClicked(page, unit); });
                }
            });
        }
        // Raised on every change of the shown value: typing, picking, or the list being emptied.
        connect(&widgets.rating, &QComboBox::editTextChanged, this,
                [this, page] { handle([this, page] { behaviour_->ratingChanged(page); }); });
    }
}

void wqmain2::createActions() {
    // In the order of the context menu; another action is one more row here.
    static constexpr ActionRoute kActions[] = {
        {"copyResults", "复制结果 Copy results", "Ctrl+Shift+C", true, &wqmain2::copyResults},
        {"printSheet", "打印… Print…", "Ctrl+P", true, &wqmain2::printSheet},
        {"printPreview", "打印预览 Print preview", "Ctrl+Shift+P", true, &wqmain2::printPreview},
        {"exportSheetPdf", "导出 PDF… Export PDF…", "Ctrl+Shift+E", true, &wqmain2::exportSheetPdf},
        {"jointDetails", "垫片与螺栓 Gasket & bolting…", "Ctrl+J", true, &wqmain2::jointDetails},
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
    for (const layout::PageLayout& page : options_.layout->pages) {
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
    if (ui::JointDialog* joint = ui::OpenJointDialog(*this)) {
        joint->follow();
    }
}

std::size_t wqmain2::frontPage() const { return windowPages_->inFront(); }

const lookup::FoundRow* wqmain2::frontRow() const {
    const std::size_t page = frontPage();
    return page < windowPages_->pages.size() ? behaviour_->lastFoundRow(page) : nullptr;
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
        ui::PrintSheet(*this, *row, options_.today(), ui::JointSheetFor(*this, jointSource_, frontPage(), *row));
    }
}

void wqmain2::printPreview() {
    if (const lookup::FoundRow* row = frontRow()) {
        ui::PreviewSheet(*this, *row, options_.today(), ui::JointSheetFor(*this, jointSource_, frontPage(), *row));
    }
}

void wqmain2::exportSheetPdf() {
    if (const lookup::FoundRow* row = frontRow()) {
        ui::ExportSheetPdf(*this, *row, options_.today(), ui::JointSheetFor(*this, jointSource_, frontPage(), *row));
    }
}

void wqmain2::jointDetails() {
    const std::size_t page = frontPage();
    ui::ShowJointDialog(*this, jointSource_, page, [this, page] { return behaviour_->lastFoundRow(page); });
}

void wqmain2::tableBrowser() { ui::OpenTableBrowser(*this, *windowPages_, ado_); }

void wqmain2::about() {
    ui::ShowAbout(*this, lookup::ReadDatabaseFacts(ado_, options_.programFolder / db::kDatabaseFileName));
}
