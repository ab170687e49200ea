#include "ui/sheet_save_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QScreen>
#include <QStandardPaths>

#include "ui/generic_file_icons.h"
#include "ui/output_problem.h"
#include "ui/output_target.h"

namespace ui {

QString ProposalFolder() {
    const QString home = qEnvironmentVariable("HOME");
    const QStringList candidates = {
        home.isEmpty() ? QString() : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), home};
    for (const QString& folder : candidates) {
        if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::tempPath();
}

SheetSaveDialog::SheetSaveDialog(QWidget& parent, const QString& caption, const QString& proposedFile,
                                 const QString& suffix)
    : QFileDialog(&parent, caption) {
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&GenericFileIcons());
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilter(suffix.toUpper() + QStringLiteral(" (*.") + suffix + QStringLiteral(")"));
    setDefaultSuffix(suffix);
    setDirectory(QFileInfo(proposedFile).absolutePath());
    selectFile(proposedFile);
}

void SheetSaveDialog::addRowBelow(QWidget* widget) {
    // Qt's own dialog lays itself out on a grid.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    grid->addWidget(widget, grid->rowCount(), 0, 1, grid->columnCount());
    // Taller by the row, so that the listing keeps its room, within three quarters of the screen.
    const int height = sizeHint().height() + widget->sizeHint().height();
    resize(sizeHint().width(), qMin(height, screen()->availableGeometry().height() * 3 / 4));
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
