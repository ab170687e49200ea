#include "ui/sheet_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "lookup/result_text.h"
#include "ui/whole_file.h"

namespace ui {

QPageLayout SheetPageLayout() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()); }

QByteArray SheetPdf(const lookup::FoundRow& row, const SheetStamp& stamp, const QPageLayout& page) {
    QByteArray pdf;
    QBuffer output(&pdf);
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    writer.setPageLayout(page);
    writer.setTitle(QString::fromStdString(lookup::SheetFileName(row)).chopped(4));
    writer.setCreator(stamp.program);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    PaintDataSheet(painter, row, stamp);
    // The writer puts the cross-reference table and the end-of-file mark last; without them the file is cut.
    if (!painter.end() || !pdf.trimmed().endsWith("%%EOF")) {
        return {};
    }
    return pdf;
}

std::optional<QString> WriteSheetPdf(const QString& file, const lookup::FoundRow& row, const SheetStamp& stamp,
                                     const QPageLayout& page) {
    const QByteArray pdf = SheetPdf(row, stamp, page);
    if (pdf.isEmpty()) {
        return QStringLiteral("the PDF could not be made");
    }
    return ReplaceFileWith(file, pdf);
}

}  // namespace ui
