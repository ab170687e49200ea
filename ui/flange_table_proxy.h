#pragma once

#include <QSortFilterProxyModel>

#include "ui/flange_table_model.h"

namespace ui {

// Between the table's model and its view: shows the rows the model's last browse chose and sorts them by the
// values of a column, numbers by value, not as text. Invalidate it after each browse.
class FlangeTableProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    FlangeTableProxy(FlangeTableModel& model, QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    FlangeTableModel& model_;
};

}  // namespace ui
