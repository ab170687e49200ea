#include "ui/flange_table_proxy.h"

namespace ui {

FlangeTableProxy::FlangeTableProxy(FlangeTableModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
    // The rows are read once; what changes is the model's choice of rows, after which the dialog invalidates.
    setDynamicSortFilter(false);
    setSourceModel(&model_);
}

bool FlangeTableProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const { return model_.isShown(sourceRow); }

bool FlangeTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return model_.sortsBefore(left.column(), left.row(), right.row());
}

}  // namespace ui
