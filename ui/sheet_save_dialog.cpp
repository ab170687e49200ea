#include "ui/sheet_save_dialog.h"

#include <QFileInfo>
#include <QGridLayout>

#include "ui/generic_file_icons.h"
#include "ui/output_problem.h"
#include "ui/output_target.h"
#include "ui/title_block_fields.h"

namespace ui {

SheetSaveDialog::SheetSaveDialog(QWidget& parent, const QString& caption, const QString& proposedFile)
    : QFileDialog(&parent, caption), titleBlock_(new TitleBlockFields(this)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&GenericFileIcons());
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilter(QStringLiteral("PDF (*.pdf)"));
    setDefaultSuffix(QStringLiteral("pdf"));
    setDirectory(QFileInfo(proposedFile).absolutePath());
    selectFile(proposedFile);
    // Qt's own dialog lays itself out on a grid; the title block takes a row of its own below it.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    grid->addWidget(titleBlock_, grid->rowCount(), 0, 1, grid->columnCount());
}

QString SheetSaveDialog::file() const { return selectedFiles().value(0); }

void SheetSaveDialog::accept() {
    const QString target = file();
    // A folder is for the dialog to open; anything else the sheet cannot go to is refused here, before the
    // dialog asks whether to replace it or ignores a name too long for it.
    if (!QFileInfo(target).isDir()) {
        if (const std::optional<QString> problem = OutputTargetProblem(target)) {
            ShowCannotWrite(*this, target, *problem);
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace ui
