#include "ui/result_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMarginsF>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "lookup/result_text.h"
#include "ui/data_sheet.h"
#include "ui/program_info.h"
#include "ui/sheet_pdf.h"

namespace ui {

namespace {

SheetStamp Today(const lookup::JointSheet& joint) { return {ProgramNameAndVersion(), QDate::currentDate(), {}, joint}; }

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void ShowProblem(QWidget& window, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void CopyResult(const lookup::FoundRow& row) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(lookup::ResultText(row)));
    data->setHtml(QString::fromStdString(lookup::ResultHtml(row)));
    QApplication::clipboard()->setMimeData(data);
}

void ExportSheetPdf(QWidget& window, const lookup::FoundRow& row, const lookup::JointSheet& joint) {
    const QString proposed = QDir(DocumentsFolder()).filePath(QString::fromStdString(lookup::SheetFileName(row)));
    QFileDialog dialog(&window, QStringLiteral("导出 PDF Export PDF"), proposed, QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString file = dialog.selectedFiles().constFirst();
    if (const std::optional<QString> problem = WriteSheetPdf(file, row, Today(joint))) {
        ShowProblem(window,
                    QStringLiteral("无法写入 Cannot write %1:\n%2").arg(QDir::toNativeSeparators(file), *problem));
    }
}

void PrintSheet(QWidget& window, const lookup::FoundRow& row, const lookup::JointSheet& joint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(lookup::SheetFileName(row)).chopped(4));
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowProblem(window, QStringLiteral("无法打印 Cannot print on %1.").arg(printer.printerName()));
        return;
    }
    PaintDataSheet(painter, row, Today(joint));
}

void ShowAbout(QWidget& window, const lookup::DatabaseFacts& facts) {
    const std::string text = lookup::AboutText(ProgramNameAndVersion().toStdString(), facts, kLicence);
    QMessageBox box(QMessageBox::Information, QStringLiteral("关于 About"), QString::fromStdString(text),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace ui
