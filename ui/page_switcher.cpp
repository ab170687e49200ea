#include "ui/page_switcher.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace ui {
namespace {

// Tabs of one fixed height, so that the tab row ends where the pages begin.
class FixedHeightTabBar final : public QTabBar {
public:
    FixedHeightTabBar(int tabHeight, QWidget* parent) : QTabBar(parent), tabHeight_(tabHeight) {}

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(tabHeight_);
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int tabHeight_;
};

}  // namespace

PageSwitcher::PageSwitcher(const QRect& pageArea, QWidget* parent) : QWidget(parent), pageArea_(pageArea) {
    // The pane's border is as wide on top as on the left, and the selected tab overlaps it.
    const int border = pageArea_.left();
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    auto* tabs = new FixedHeightTabBar(pageArea_.top() - border + overlap, this);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs_ = tabs;
    stack_ = new QStackedWidget(this);
    stack_->setGeometry(pageArea_);
    setFocusProxy(tabs_);
    setFocusPolicy(tabs_->focusPolicy());
    connect(tabs_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
    connect(tabs_, &QTabBar::currentChanged, this, qOverload<>(&QWidget::update));
    connect(tabs_, &QTabBar::currentChanged, this, &PageSwitcher::currentChanged);
    addPageShortcuts();
}

void PageSwitcher::addPageShortcuts() {
    const std::pair<QKeyCombination, int> shortcuts[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& [keys, step] : shortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = tabs_->count();
            tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
        });
    }
}

QWidget* PageSwitcher::addPage(const QString& name, const QString& caption) {
    auto* page = new QWidget(stack_);
    page->setObjectName(name);
    // QStackedWidget sizes a page only when it comes to the front; every page has the full area from the start.
    page->setGeometry(QRect(QPoint(0, 0), pageArea_.size()));
    stack_->addWidget(page);
    tabs_->addTab(caption);
    tabs_->setGeometry(QRect(QPoint(0, 0), tabs_->sizeHint()));
    return page;
}

void PageSwitcher::setCurrentIndex(int index) { tabs_->setCurrentIndex(index); }

QWidget* PageSwitcher::currentPage() const { return stack_->currentWidget(); }

QRect PageSwitcher::paneRect() const {
    const int border = pageArea_.left();
    return QRect(0, pageArea_.top() - border, width(), height() - pageArea_.top() + border);
}

void PageSwitcher::paintEvent(QPaintEvent*) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = paneRect();
    option.shape = tabs_->shape();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.tabBarSize = tabs_->size();
    option.tabBarRect = tabs_->geometry();
    option.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}  // namespace ui
