#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lookup/flange_table.h"
#include "lookup/table_browsing.h"

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QRadioButton;
class QTableView;

namespace db {
class WqconAdo;
}

namespace ui {

struct WindowPages;
class FlangeTableModel;
class FlangeTableProxy;

// The dimension tables of every flange type in a non-modal dialog: a view sortable by any column, filters for a
// type and for a rating and a size in either designation, and identification of a flange from measured
// dimensions. Activating a row (double-click or Enter) shows it on its page, through the page's own controls, when
// the page's look-up gives that very row: a row of HG20615 on the chosen page of the main window, a row of another
// type on its type's page of the other window. Ctrl+C copies the selected rows, and exportTableCsv writes the shown
// rows, in the shown order, to a CSV file.
// The dialog holds the rows it was given and reaches nothing of the windows but their pages' bound controls.
class TableBrowser final : public QDialog {
    Q_OBJECT

public:
    // Gives the pages of the other flange types, their window opened and in front.
    using OtherPages = std::function<const WindowPages&()>;

    // `problem` says why there are no rows, when the table could not be read. A row is shown on a page only when
    // the page's look-up in `data` gives that very row.
    TableBrowser(QWidget& window, const WindowPages& pages, OtherPages otherPages, const db::WqconAdo& data,
                 lookup::FlangeTable table, const QString& problem = {});
    ~TableBrowser() override;

    // Names the keys that more than one row of the table holds, in one modal warning over the dialog; nothing
    // when each row has keys of its own.
    void warnOfDuplicateKeys();

    void setVisible(bool visible) override;

private:
    QLayout* buildFilters();
    QLayout* buildShowOn();
    QWidget* buildMeasurements();
    QWidget* buildTableView();
    void fitColumns();
    void placeBesideWindow();
    lookup::Measurements measurements() const;
    void browse();
    void followIdentification(bool identifying);
    void showStatus();
    void copyRows();
    void exportCsv();
    // A modal warning over the dialog, shortened to fit its box, the whole text behind it.
    void warn(const std::string& text);
    void showRow(const QModelIndex& index);

    QWidget& window_;
    const WindowPages& pages_;
    OtherPages otherPages_;
    const db::WqconAdo& data_;
    QString problem_;
    std::string duplicateKeys_;
    FlangeTableModel* model_;
    FlangeTableProxy* proxy_;
    QAction* exportAction_ = nullptr;
    QComboBox* filterType_ = nullptr;
    QComboBox* filterRating_ = nullptr;
    QComboBox* filterSize_ = nullptr;
    std::array<QLineEdit*, lookup::kMeasuredColumns.size()> measured_{};
    QDoubleSpinBox* tolerance_ = nullptr;
    // One a page, in the order of the window's pages.
    std::vector<QRadioButton*> showOn_;
    QLabel* status_ = nullptr;
    QTableView* view_ = nullptr;
    lookup::BrowseChoice choice_;
    // The sort the user chose before identification began, restored when it ends.
    int sortColumnBefore_ = -1;
    Qt::SortOrder sortOrderBefore_ = Qt::AscendingOrder;
    bool identifying_ = false;
};

}  // namespace ui
