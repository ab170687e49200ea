#include "ui/sheet_print_dialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/output_problem.h"
#include "ui/output_target.h"
#include "ui/sheet_save_dialog.h"
#include "ui/title_block_fields.h"

namespace ui {

namespace {

// Qt's dialog names its output file in a field "filename", enabled while it prints to a file, beside a button
// "fileBrowser" that browses for it.
QLineEdit* OutputFileField(const QPrintDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
}

// Browses for the output file in the program's own save dialog instead of Qt's, which reads the files it lists.
void BrowseInSaveDialog(QPrintDialog& dialog, QLineEdit& field) {
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    if (!browse) {
        return;
    }
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, &field] {
        SheetSaveDialog save(dialog, QStringLiteral("打印到文件 Print to file"), field.text());
        if (save.exec() == QDialog::Accepted) {
            field.setText(save.file());
        }
    });
}

// Shows the options, which Qt's dialog folds away behind its button "Options >>", with the tab in front.
void ShowOptionsTab(QPrintDialog& dialog, QWidget& tab) {
    const QString expand = QCoreApplication::translate("QPrintDialog", "&Options >>");
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == expand) {
            button->click();
        }
    }
    if (auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"))) {
        tabs->setCurrentWidget(&tab);
    }
}

}  // namespace

SheetPrintDialog::SheetPrintDialog(QPrinter& printer, QWidget& parent, const QString& proposedFile)
    : QPrintDialog(&printer, &parent), titleBlock_(new TitleBlockFields) {
    // The tab names the fields already.
    titleBlock_->setTitle(QString());
    setOptionTabs({titleBlock_});
    ShowOptionsTab(*this, *titleBlock_);
    if (QLineEdit* field = OutputFileField(*this)) {
        field->setText(proposedFile);
        BrowseInSaveDialog(*this, *field);
    }
}

void SheetPrintDialog::accept() {
    if (const QLineEdit* field = OutputFileField(*this); field && field->isEnabled()) {
        if (const std::optional<QString> problem = OutputTargetProblem(field->text())) {
            ShowCannotWrite(*this, field->text(), *problem);
            return;
        }
    }
    QPrintDialog::accept();
}

}  // namespace ui
