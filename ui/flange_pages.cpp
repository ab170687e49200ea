#include "ui/flange_pages.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data/program_database.h"
#include "lookup/about_text.h"
#include "lookup/control_descriptions.h"
#include "lookup/event_handler.h"
#include "ui/button_descriptions.h"
#include "ui/context_menus.h"
#include "ui/find_on_enter.h"
#include "ui/joint_dialog.h"
#include "ui/page_builder.h"
#include "ui/page_switcher.h"
#include "ui/result_actions.h"
#include "ui/widget_finder.h"

namespace ui {

namespace {

// An action of the window: its name, text and shortcut, and what it does.
struct ActionRoute {
    const char* name;
    const char* text;
    const char* shortcut;
    // Acts on the last found row of the page in front, and so waits for that page's first find.
    bool onFoundRow;
    std::function<void()> trigger;
};

}  // namespace

FlangePages::FlangePages(QWidget& window, const layout::WindowLayout& layout, std::span<const lookup::PageDescription> pages,
                         lookup::WindowRules rules, PagesSurroundings surroundings)
    : window_(window), layout_(layout), surroundings_(std::move(surroundings)), messages_(window) {
    // Set once here; every control inherits it.
    window_.setFont(
        QFont(QStringList{QString::fromUtf8(layout.fontFamily), QString::fromUtf8(layout.fallbackFontFamily)},
              layout.fontPointSize, QFont::Normal));
    window_.setWindowTitle(QString::fromUtf8(layout.caption));
    window_.setFixedSize(layout::PointsToPixels(layout.clientWidth), layout::PointsToPixels(layout.clientHeight));
    buildPages();
    WidgetFinder controls(window_);
    const lookup::WindowControls bound = lookup::FindControls(controls, messages_, pages);
    windowPages_.emplace(FindWindowPages(controls, *switcher_, layout, pages));
    lookup::DescribeControls(bound);
    DescribeButtons(*windowPages_);
    behaviour_.emplace(bound, surroundings_.ado, rules);
    connectEvents();
    FindOnEnter(*windowPages_);
    createActions();
}

FlangePages::~FlangePages() { delete switcher_; }

void FlangePages::buildPages() {
    const QRect switcher = layout::PointsToPixels(layout_.pageSwitcher);
    switcher_ = new PageSwitcher(layout::PointsToPixels(layout_.pageArea), &window_);
    switcher_->setObjectName(QString::fromUtf8(layout_.pageSwitcherName));
    switcher_->setGeometry(switcher);

    std::vector<QWidget*> tabStops{switcher_};
    for (const layout::PageLayout& pageLayout : layout_.pages) {
        QWidget* page = switcher_->addPage(QString::fromUtf8(pageLayout.name), QString::fromUtf8(pageLayout.caption));
        BuildControls(*page, pageLayout.controls, layout_);
        const std::vector<QWidget*> pageStops = TabStops(*page, pageLayout.controls, layout_);
        tabStops.insert(tabStops.end(), pageStops.begin(), pageStops.end());
    }
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
    }
    switcher_->setCurrentIndex(layout_.startPage);
}

void FlangePages::connectEvents() {
    for (std::size_t page = 0; page < windowPages_->pages.size(); ++page) {
        const PageWidgets& widgets = windowPages_->pages[page];
        QObject::connect(&widgets.find, &QAbstractButton::clicked, &window_,
                         [this, page] { handle([this, page] { behaviour_->lookUp(page); }); });
        // Raised each time the option becomes selected, by mouse or keyboard.
        for (const auto& [option, unit] :
             {std::pair{&widgets.metricOption, "mm"}, std::pair{&widgets.inchOption, "in"}}) {
            QObject::connect(option, &QAbstractButton::toggled, &window_, [this, page, unit](bool selected) {
                if (selected) {
                    handle([this, page, unit] { behaviour_->unitClicked(page, unit); });
                }
            });
        }
        // Raised on every change of the shown value: typing, picking, or the list being emptied.
        QObject::connect(&widgets.rating, &QComboBox::editTextChanged, &window_,
                         [this, page] { handle([this, page] { behaviour_->ratingChanged(page); }); });
    }
}

void FlangePages::createActions() {
    // In the order of the context menu; another action is one more row here.
    const ActionRoute routes[] = {
        {"copyResults", "复制结果 Copy results", "Ctrl+Shift+C", true, [this] { copyResults(); }},
        {"printSheet", "打印… Print…", "Ctrl+P", true, [this] { printSheet(); }},
        {"printPreview", "打印预览 Print preview", "Ctrl+Shift+P", true, [this] { printPreview(); }},
        {"exportSheetPdf", "导出 PDF… Export PDF…", "Ctrl+Shift+E", true, [this] { exportSheetPdf(); }},
        {"jointDetails", "垫片与螺栓 Gasket & bolting…", "Ctrl+J", true, [this] { jointDetails(); }},
        {"tableBrowser", "数据表 Table…", "Ctrl+T", false, surroundings_.openTableBrowser},
        {"otherFlanges", "其他法兰 Other flanges…", "Ctrl+Shift+O", false, surroundings_.openOtherFlanges},
        {"about", "关于 About", "F1", false, [this] { about(); }},
    };
    QList<QAction*> actions;
    for (const ActionRoute& route : routes) {
        // Owned by the tab control, so that they go with the pages.
        auto* action = new QAction(QString::fromUtf8(route.text), switcher_);
        action->setObjectName(QString::fromUtf8(route.name));
        action->setShortcut(QKeySequence(QString::fromUtf8(route.shortcut)));
        QObject::connect(action, &QAction::triggered, &window_, [this, trigger = route.trigger] { handle(trigger); });
        actions << action;
        if (route.onFoundRow) {
            rowActions_ << action;
        }
    }
    // Shortcuts of the window's own actions work wherever the focus is in it.
    window_.addActions(actions);
    for (const PageWidgets& page : windowPages_->pages) {
        OfferActionsOnPage(page.pageWidget, actions);
    }
    QObject::connect(switcher_, &PageSwitcher::currentChanged, &window_, [this] { refreshActions(); });
    refreshActions();
}

void FlangePages::handle(const std::function<void()>& handler) {
    if (!lookup::RunEventHandler(messages_, handler)) {
        QCoreApplication::exit(EXIT_FAILURE);
    }
    refreshActions();
    if (JointDialog* joint = OpenJointDialog(window_)) {
        joint->follow();
    }
}

std::size_t FlangePages::frontPage() const { return windowPages_->inFront(); }

const lookup::FoundRow* FlangePages::frontRow() const {
    const std::size_t page = frontPage();
    return page < windowPages_->pages.size() ? behaviour_->lastFoundRow(page) : nullptr;
}

void FlangePages::refreshActions() {
    const bool found = frontRow() != nullptr;
    for (QAction* action : rowActions_) {
        action->setEnabled(found);
    }
}

void FlangePages::copyResults() {
    if (const lookup::FoundRow* row = frontRow()) {
        CopyResult(*row);
    }
}

void FlangePages::printSheet() {
    if (const lookup::FoundRow* row = frontRow()) {
        PrintSheet(window_, *row, surroundings_.options.today(),
                   JointSheetFor(window_, surroundings_.joints, frontPage(), *row));
    }
}

void FlangePages::printPreview() {
    if (const lookup::FoundRow* row = frontRow()) {
        PreviewSheet(window_, *row, surroundings_.options.today(),
                     JointSheetFor(window_, surroundings_.joints, frontPage(), *row));
    }
}

void FlangePages::exportSheetPdf() {
    if (const lookup::FoundRow* row = frontRow()) {
        ExportSheetPdf(window_, *row, surroundings_.options.today(),
                       JointSheetFor(window_, surroundings_.joints, frontPage(), *row));
    }
}

void FlangePages::jointDetails() {
    const std::size_t page = frontPage();
    ShowJointDialog(window_, surroundings_.joints, page, [this, page] { return behaviour_->lastFoundRow(page); });
}

void FlangePages::about() {
    ShowAbout(window_, lookup::ReadDatabaseFacts(surroundings_.ado,
                                                 surroundings_.options.programFolder / db::kDatabaseFileName));
}

}  // namespace ui
