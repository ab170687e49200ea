#include "ui/copied_rows.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <algorithm>

namespace ui {

namespace {

QString OneLine(QString text) {
    static const QRegularExpression kBreaks("[\\t\\r\\n]");
    return text.replace(kBreaks, " ");
}

QString HtmlRow(const char* cell, const QStringList& fields) {
    QString row = "<tr>";
    for (const QString& field : fields) {
        row += QString("<%1>%2</%1>").arg(cell, field.toHtmlEscaped());
    }
    return row + "</tr>\n";
}

}  // namespace

QMimeData* CopiedRows(const QTableView& view, int headingRole) {
    const QAbstractItemModel& model = *view.model();
    QModelIndexList selected = view.selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return nullptr;
    }
    std::ranges::sort(selected, {}, [](const QModelIndex& index) { return index.row(); });
    // The columns in the order the heading shows them.
    const QHeaderView& header = *view.horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!view.isColumnHidden(column)) {
            columns << column;
        }
    }
    const auto fields = [&](auto&& field) {
        QStringList texts;
        for (int column : columns) {
            texts << OneLine(field(column));
        }
        return texts;
    };
    const QStringList headings =
        fields([&](int column) { return model.headerData(column, Qt::Horizontal, headingRole).toString(); });
    QString text = headings.join('\t') + '\n';
    QString html = "<table>\n" + HtmlRow("th", headings);
    for (const QModelIndex& row : selected) {
        const QStringList values = fields([&](int column) { return model.index(row.row(), column).data().toString(); });
        text += values.join('\t') + '\n';
        html += HtmlRow("td", values);
    }
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html + "</table>\n");
    return data;
}

}  // namespace ui
