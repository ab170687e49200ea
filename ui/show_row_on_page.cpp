#include "ui/show_row_on_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lookup/table_browsing.h"
#include "ui/page_controls.h"
#include "ui/page_switcher.h"
#include "ui/widget_finder.h"
#include "ui/window_layout.h"

namespace ui {

namespace {

// The standard of every row of the table.
constexpr const char* kStandard = "HG20615";

const PageControls& ControlsOf(LookupPage page) {
    return page == LookupPage::Flange ? kFlangeControls : kBlindControls;
}

PageSwitcher& Pages(const WidgetFinder& controls) {
    return controls.find<PageSwitcher>(MainWindowLayout().pageSwitcherName, "page switcher");
}

int PageIndex(LookupPage page) {
    const auto pages = MainWindowLayout().pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (std::string_view(pages[i].name) == ControlsOf(page).page) {
            return static_cast<int>(i);
        }
    }
    throw std::out_of_range(std::string("the window has no page ") + ControlsOf(page).page);
}

// Picks the text from the list as a user does, or types it where the list does not hold it; a list that shows
// it already is left alone, as a user would leave it.
void Choose(QComboBox& list, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    if (list.currentText() == wanted) {
        return;
    }
    const int item = list.findText(wanted);
    if (item >= 0 && item != list.currentIndex()) {
        list.setCurrentIndex(item);
    }
    if (list.currentText() != wanted) {
        list.setEditText(wanted);
    }
}

}  // namespace

LookupPage PageInFront(const QWidget& window) {
    return Pages(WidgetFinder(window)).currentPage()->objectName() == QLatin1String(kFlangeControls.page)
               ? LookupPage::Flange
               : LookupPage::Blind;
}

bool LooksUpInInches(const QWidget& window, LookupPage page) {
    return WidgetFinder(window).find<QAbstractButton>(ControlsOf(page).inchOption, "option").isChecked();
}

void ShowRowOnPage(QWidget& window, LookupPage page, const lookup::FlangeTable& table, std::size_t row) {
    const PageControls& names = ControlsOf(page);
    const WidgetFinder controls(window);
    const auto option = [&](const char* name) -> QAbstractButton& {
        return controls.find<QAbstractButton>(name, "option");
    };
    const auto list = [&](const char* name) -> QComboBox& { return controls.find<QComboBox>(name, "pick list"); };

    Pages(controls).setCurrentIndex(PageIndex(page));
    QAbstractButton& metric = option(names.metricOption);
    QAbstractButton& inch = option(names.inchOption);
    if (!metric.isChecked() && !inch.isChecked()) {
        metric.click();
    }
    const std::size_t designation = LooksUpInInches(window, page) ? 1 : 0;
    Choose(list(names.standard), kStandard);
    Choose(list(names.rating), table.cell(row, lookup::kRatingColumns[designation]).text);
    Choose(list(names.size), table.cell(row, lookup::kSizeColumns[designation]).text);
    Choose(list(names.facing), table.cell(row, "FLFACING").text);
    controls.find<QAbstractButton>(names.find, "push button").click();
}

}  // namespace ui
