#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "lookup/flange_table.h"
#include "lookup/table_browsing.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QRadioButton;
class QTableView;

namespace ui {

class FlangeTableModel;
class FlangeTableProxy;

// The whole dimension table in a non-modal dialog: a view sortable by any column, filters for a rating and a
// size in either designation, and identification of a flange from measured dimensions. Activating a row
// (double-click or Enter) shows it on the chosen page of the main window, through the window's own controls.
// The dialog holds the rows it was given and reaches nothing of the window but its controls.
class TableBrowser final : public QDialog {
    Q_OBJECT

public:
    // `problem` says why there are no rows, when the table could not be read.
    TableBrowser(QWidget& window, lookup::FlangeTable table, const QString& problem = {});

private:
    QLayout* buildFilters();
    QWidget* buildMeasurements();
    QWidget* buildTableView();
    void fitColumns();
    void fitTable();
    lookup::Measurements measurements() const;
    void browse();
    void followIdentification(bool identifying);
    void showStatus();
    void showRow(const QModelIndex& index);

    QWidget& window_;
    QString problem_;
    FlangeTableModel* model_;
    FlangeTableProxy* proxy_;
    QComboBox* filterRating_ = nullptr;
    QComboBox* filterSize_ = nullptr;
    std::array<QLineEdit*, lookup::kMeasuredColumns.size()> measured_{};
    QDoubleSpinBox* tolerance_ = nullptr;
    QRadioButton* showOnFlange_ = nullptr;
    QRadioButton* showOnBlind_ = nullptr;
    QLabel* status_ = nullptr;
    QTableView* view_ = nullptr;
    lookup::BrowseChoice choice_;
    // The sort the user chose before identification began, restored when it ends.
    int sortColumnBefore_ = -1;
    Qt::SortOrder sortOrderBefore_ = Qt::AscendingOrder;
    bool identifying_ = false;
};

}  // namespace ui
