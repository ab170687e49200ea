#pragma once

#include <QFileDialog>

#include "ui/program_settings.h"

namespace ui {

// The first of the documents folder, the home folder and the temporary folder that exists; a HOME that is unset
// or names no folder is passed over, so that a proposal never lands in the working folder or in /.
QString ProposalFolder();

// Asks where to save a data sheet, or another file of the suffix's kind ("csv"): Qt's own file dialog, never the platform's, opened on the proposed file in its
// folder whatever an earlier dialog visited, its listing decorated without reading any file. A target that
// cannot take the sheet (OutputTargetProblem) is refused with a message naming it and the reason, and the
// dialog stays open for another name.
//
// The cleared state comes first among the bases, so that it is cleared before the dialog reads it and again once
// the dialog has written it.
class SheetSaveDialog final : private FileDialogStateCleared, public QFileDialog {
public:
    SheetSaveDialog(QWidget& parent, const QString& caption, const QString& proposedFile,
                    const QString& suffix = QStringLiteral("pdf"));

    QString file() const;
    // Puts a widget (the title block's fields) in a row of its own below the dialog's own controls.
    void addRowBelow(QWidget* widget);

    void accept() override;
};

}  // namespace ui
