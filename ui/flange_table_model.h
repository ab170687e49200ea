#pragma once

#include <QAbstractTableModel>

#include "lookup/flange_table.h"
#include "lookup/table_browsing.h"

namespace ui {

// The rows of the dimension tables for a view: the deviation from the measurements first, the row's type, then every
// column of the tables, headed by its symbol (or Chinese name where it has none), English name and unit, the full
// name in the heading's tooltip. A marked value carries the mark's sign, its reason in the cell's tooltip; an
// unknown value is empty, its reason in the tooltip. Which rows are shown
// and in which order while identifying is the lookup::BrowsedRows of the last browse().
class FlangeTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kDeviationColumn = 0;
    static constexpr int kTypeColumn = 1;
    // The view's column of the tables' first column; the others follow in lookup::FlangeTable::columns() order.
    static constexpr int kFirstTableColumn = 2;
    // A heading on one line, as a copy of rows names its column: "D outside diameter (mm)".
    static constexpr int kOneLineHeadingRole = Qt::UserRole;

    FlangeTableModel(lookup::FlangeTable table, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Chooses the rows to show; the proxy in front of the model is then to be invalidated.
    void browse(const lookup::BrowseChoice& choice);
    const lookup::BrowsedRows& browsed() const { return browsed_; }

    bool isShown(int row) const;
    // Ascending order of two rows by a column: by the identification's order for the deviation, by the cells'
    // values for the rest.
    bool sortsBefore(int column, int leftRow, int rightRow) const;

    const lookup::FlangeTable& table() const { return table_; }
    // The view's column of a table column, named as lookup::FlangeTable::columns() names it.
    static int columnOf(std::string_view tableColumn);

private:
    lookup::FlangeTable table_;
    lookup::BrowsedRows browsed_;
};

}  // namespace ui
