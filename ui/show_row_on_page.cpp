#include "ui/show_row_on_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <string>

#include "data/hg20615_table.h"
#include "lookup/table_browsing.h"
#include "ui/page_switcher.h"
#include "ui/page_widgets.h"

namespace ui {

namespace {

// The standard of every row of the table.
constexpr const char* kStandard = "HG20615";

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

bool LooksUpInInches(const PageWidgets& page) { return page.inchOption.isChecked(); }

void ShowRowOnPage(const WindowPages& pages, const PageWidgets& page, const lookup::FlangeTable& table,
                   std::size_t row) {
    pages.switcher.setCurrentIndex(page.tab);
    if (!page.metricOption.isChecked() && !page.inchOption.isChecked()) {
        page.metricOption.click();
    }
    const std::size_t designation = LooksUpInInches(page) ? 1 : 0;
    Choose(page.standard, kStandard);
    Choose(page.rating, table.cell(row, lookup::kRatingColumns[designation]).text);
    Choose(page.size, table.cell(row, lookup::kSizeColumns[designation]).text);
    Choose(page.facing, table.cell(row, db::hg20615::kFLFACING).text);
    page.find.click();
}

}  // namespace ui
