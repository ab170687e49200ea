#include "ui/flange_table_model.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include "lookup/cell_marks.h"
#include "lookup/column_names.h"
#include "lookup/identification.h"
#include "lookup/row_types.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

constexpr qsizetype kHeadingLineLength = 16;

// The English name in lines of a few words, so that a long name does not widen its column much.
QString Wrapped(const QString& name) {
    QString wrapped;
    qsizetype line = 0;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (line > 0 && line + 1 + word.size() > kHeadingLineLength) {
            wrapped += u'\n';
            line = 0;
        } else if (line > 0) {
            wrapped += u' ';
            ++line;
        }
        wrapped += word;
        line += word.size();
    }
    return wrapped;
}

// The symbol, or the Chinese name where there is none; the English name; the unit on a line of its own, so that
// narrow values keep narrow columns.
QStringList HeadingLines(const lookup::Names& names) {
    return {ToQString(lookup::ShortName(names)), ToQString(names.english), ToQString(names.unit)};
}

QString Heading(const QStringList& lines) {
    return lines[0] + QStringLiteral("\n") + Wrapped(lines[1]) + QStringLiteral("\n") + lines[2];
}

// "D outside diameter (mm)", as a copy's heading names a column.
QString OneLineHeading(const QStringList& lines) {
    return lines[0] + QStringLiteral(" ") + lines[1] +
           (lines[2].isEmpty() ? QString() : QStringLiteral(" (") + lines[2] + QStringLiteral(")"));
}

std::size_t TableColumn(int column) { return static_cast<std::size_t>(column - FlangeTableModel::kFirstTableColumn); }

}  // namespace

FlangeTableModel::FlangeTableModel(lookup::FlangeTable table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), browsed_(lookup::Browse(table_, {})) {}

int FlangeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rowCount());
}

int FlangeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lookup::FlangeTable::columnCount()) + kFirstTableColumn;
}

QVariant FlangeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == kDeviationColumn) {
        const auto& shown = browsed_.rows[row];
        if (role == Qt::DisplayRole && shown && browsed_.identifying) {
            return ToQString(lookup::DeviationText(shown->deviation));
        }
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (index.column() == kTypeColumn) {
        const std::size_t type = table_.type(row);
        switch (role) {
            case Qt::DisplayRole:
                return ToQString(lookup::TypeName(type));
            case Qt::ToolTipRole:
                return ToQString(lookup::TypeDescription(type));
            default:
                return {};
        }
    }
    const lookup::TableCell& cell = table_.cell(row, TableColumn(index.column()));
    const lookup::CellMark* mark = table_.markOf(row, TableColumn(index.column()));
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(mark && !cell.text.empty() ? cell.text + std::string(lookup::kMarkSign) : cell.text);
        case Qt::ToolTipRole:
            return mark ? ToQString(mark->kind + ": " + mark->reason) : QVariant();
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
    const bool deviation = section == kDeviationColumn;
    const lookup::Names& names = deviation                ? lookup::kDeviationNames
                             : section == kTypeColumn ? lookup::NameOf(lookup::Subject::Type)
                                                      : lookup::FlangeTable::columns()[TableColumn(section)].names;
    switch (role) {
        case Qt::DisplayRole:
            return Heading(HeadingLines(names));
        case kOneLineHeadingRole:
            return OneLineHeading(HeadingLines(names));
        case Qt::ToolTipRole:
            return deviation
                       ? QStringLiteral("偏差 — the largest deviation of a measured dimension from the table (mm)")
                       : ToQString(lookup::DescribeColumn(names));
        default:
            return {};
    }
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
    if (column == kTypeColumn) {
        return table_.type(left) < table_.type(right);
    }
    const std::size_t tableColumn = TableColumn(column);
    return lookup::SortsBefore(table_.cell(left, tableColumn), table_.cell(right, tableColumn));
}

int FlangeTableModel::columnOf(std::string_view tableColumn) {
    return static_cast<int>(lookup::FlangeTable::columnIndex(tableColumn)) + kFirstTableColumn;
}

}  // namespace ui
