#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace ui {

// A tab control whose pages fill exactly the given client area: one row of tabs along the top edge,
// each as wide as its caption, above a framed pane. QTabWidget leaves the tab height and the pane's
// margins to the style; here they follow the page area. As in QTabWidget, Ctrl+Tab and Ctrl+PgDown bring the next
// page to the front, Ctrl+Shift+Tab and Ctrl+PgUp the one before, round the ends, wherever the focus is inside.
class PageSwitcher final : public QWidget {
    Q_OBJECT

public:
    // pageArea is in the tab control's own coordinates; its top is where the tab row ends.
    PageSwitcher(const QRect& pageArea, QWidget* parent);

    // A new page, named, behind a new tab with the caption.
    QWidget* addPage(const QString& name, const QString& caption);

    void setCurrentIndex(int index);
    QWidget* currentPage() const;

signals:
    // The page in front changed, by the user or by setCurrentIndex.
    void currentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addPageShortcuts();
    QRect paneRect() const;

    QRect pageArea_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
};

}  // namespace ui
