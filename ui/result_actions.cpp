#include "ui/result_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "lookup/result_text.h"
#include "ui/data_sheet.h"
#include "ui/output_problem.h"
#include "ui/program_info.h"
#include "ui/qt_text.h"
#include "ui/sheet_pdf.h"
#include "ui/sheet_print_dialog.h"
#include "ui/sheet_save_dialog.h"
#include "ui/title_block_fields.h"

namespace ui {

namespace {

SheetStamp Stamp(const TitleBlock& titleBlock, QDate day, const lookup::JointSheet& joint) {
    return {ProgramNameAndVersion(), day, titleBlock, joint};
}

// The sheet's file name in ProposalFolder().
QString ProposedFile(const lookup::FoundRow& row) {
    return QDir(ProposalFolder()).filePath(ToQString(lookup::SheetFileName(row)));
}

void ShowProblem(QWidget& window, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// An A4 printer whose page the sheet covers whole, its document named as the sheet's file.
void SetUpForSheet(QPrinter& printer, const lookup::FoundRow& row) {
    printer.setPageLayout(SheetPageLayout());
    printer.setFullPage(true);
    printer.setDocName(ToQString(lookup::SheetFileName(row)).chopped(4));
}

// The preview dialog's own Print action, which would print past the checks of PrintSheet.
QAction* PrintActionOf(const QPrintPreviewDialog& preview) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

void CopyResult(const lookup::FoundRow& row) {
    auto* data = new QMimeData;
    data->setText(ToQString(lookup::ResultText(row)));
    data->setHtml(ToQString(lookup::ResultHtml(row)));
    QApplication::clipboard()->setMimeData(data);
}

void ExportSheetPdf(QWidget& window, const lookup::FoundRow& row, QDate day, const lookup::JointSheet& joint) {
    SheetSaveDialog dialog(window, QStringLiteral("导出 PDF Export PDF"), ProposedFile(row));
    auto* titleBlock = new TitleBlockFields;
    dialog.addRowBelow(titleBlock);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    titleBlock->remember();
    const QString file = dialog.file();
    if (const std::optional<QString> problem = WriteSheetPdf(file, row, Stamp(titleBlock->titleBlock(), day, joint))) {
        ShowCannotWrite(window, file, *problem);
    }
}

void PrintSheet(QWidget& window, const lookup::FoundRow& row, QDate day, const lookup::JointSheet& joint) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpForSheet(printer, row);
    SheetPrintDialog dialog(printer, window, ProposedFile(row));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    dialog.titleBlock().remember();
    const SheetStamp stamp = Stamp(dialog.titleBlock().titleBlock(), day, joint);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Printed to a file: written whole or not at all, as an export is, on the page chosen in the dialog.
        const QString file = printer.outputFileName();
        if (const std::optional<QString> problem = WriteSheetPdf(file, row, stamp, printer.pageLayout())) {
            ShowCannotWrite(window, file, *problem);
        }
        return;
    }
    const QString printerName = printer.printerName().isEmpty() ? QStringLiteral("the printer") : printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowProblem(window,
                    QStringLiteral("无法打印 Cannot print on %1: the printer could not be started.").arg(printerName));
        return;
    }
    PaintDataSheet(painter, row, stamp);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        ShowProblem(window,
                    QStringLiteral("无法打印 Cannot print on %1: the printer reported an error.").arg(printerName));
    }
}

void PreviewSheet(QWidget& window, const lookup::FoundRow& row, QDate day, const lookup::JointSheet& joint) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpForSheet(printer, row);
    const SheetStamp stamp = Stamp(RememberedTitleBlock(), day, joint);
    QPrintPreviewDialog preview(&printer, &window);
    preview.setWindowTitle(QStringLiteral("打印预览 Print preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&row, &stamp](QPrinter* target) {
        QPainter painter(target);
        PaintDataSheet(painter, row, stamp);
    });
    bool printAsked = false;
    if (QAction* print = PrintActionOf(preview)) {
        QObject::disconnect(print, &QAction::triggered, &preview, nullptr);
        QObject::connect(print, &QAction::triggered, &preview, [&preview, &printAsked] {
            printAsked = true;
            preview.accept();
        });
    }
    preview.exec();
    if (printAsked) {
        PrintSheet(window, row, day, joint);
    }
}

void ShowAbout(QWidget& window, const lookup::DatabaseFacts& facts) {
    const std::string text = lookup::AboutText(ProgramNameAndVersion().toStdString(), facts, kLicence);
    QMessageBox box(QMessageBox::Information, QStringLiteral("关于 About"), ToQString(text), QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace ui
