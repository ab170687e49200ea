#include "ui/sheet_pdf.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "lookup/result_text.h"

namespace ui {

std::optional<QString> WriteSheetPdf(const QString& file, const lookup::FoundRow& row, const SheetStamp& stamp) {
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        return output.errorString();
    }
    {
        QPdfWriter pdf(&output);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QString::fromStdString(lookup::SheetFileName(row)).chopped(4));
        pdf.setCreator(stamp.program);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            output.cancelWriting();
            return QStringLiteral("the PDF could not be started");
        }
        PaintDataSheet(painter, row, stamp);
    }
    if (!output.commit()) {
        return output.errorString();
    }
    return std::nullopt;
}

}  // namespace ui
