#include "ui/flange_table_model.h"

#include <QFont>
#include <QString>

#include "data/column_names.h"
#include "lookup/identification.h"

namespace ui {

namespace {

// The heading's unit on a second line, so that narrow values keep narrow columns.
QString Heading(std::string_view name, std::string_view unit) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + "\n" +
           QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
}

}  // namespace

FlangeTableModel::FlangeTableModel(lookup::FlangeTable table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), browsed_(lookup::Browse(table_, {})) {}

int FlangeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rowCount());
}

int FlangeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lookup::FlangeTable::columnCount()) + 1;
}

QVariant FlangeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == kDeviationColumn) {
        const auto& shown = browsed_.rows[row];
        if (role == Qt::DisplayRole && shown && browsed_.identifying) {
            return QString::fromStdString(lookup::DeviationText(shown->deviation));
        }
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    const lookup::TableCell& cell = table_.cell(row, static_cast<std::size_t>(index.column() - 1));
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell.text);
        case Qt::TextAlignmentRole:
            return cell.kind == lookup::TableCell::Kind::Number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant FlangeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section == kDeviationColumn) {
        if (role == Qt::DisplayRole) {
            return Heading("偏差", "mm");
        }
        if (role == Qt::ToolTipRole) {
            return QString("偏差 — the largest deviation of a measured dimension from the table (mm)");
        }
        return {};
    }
    const db::Names& names = db::ColumnNames()[static_cast<std::size_t>(section - 1)].names;
    if (role == Qt::DisplayRole) {
        return Heading(db::ShortName(names), names.unit);
    }
    if (role == Qt::ToolTipRole) {
        return QString::fromStdString(db::DescribeColumn(names));
    }
    return {};
}

void FlangeTableModel::browse(const lookup::BrowseChoice& choice) {
    browsed_ = lookup::Browse(table_, choice);
    if (rowCount() > 0) {
        emit dataChanged(index(0, kDeviationColumn), index(rowCount() - 1, kDeviationColumn), {Qt::DisplayRole});
    }
}

bool FlangeTableModel::isShown(int row) const { return browsed_.rows[static_cast<std::size_t>(row)].has_value(); }

bool FlangeTableModel::sortsBefore(int column, int leftRow, int rightRow) const {
    const auto left = static_cast<std::size_t>(leftRow);
    const auto right = static_cast<std::size_t>(rightRow);
    if (column == kDeviationColumn) {
        // Only shown rows are sorted.
        return browsed_.rows[left]->place < browsed_.rows[right]->place;
    }
    const auto tableColumn = static_cast<std::size_t>(column - 1);
    return lookup::SortsBefore(table_.cell(left, tableColumn), table_.cell(right, tableColumn));
}

int FlangeTableModel::columnOf(std::string_view tableColumn) {
    return static_cast<int>(lookup::FlangeTable::columnIndex(tableColumn)) + 1;
}

}  // namespace ui
