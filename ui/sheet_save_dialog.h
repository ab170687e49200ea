#pragma once

#include <QFileDialog>

#include "ui/program_settings.h"

namespace ui {

// Asks where to save a data sheet: Qt's own file dialog, never the platform's, opened on the proposed file in its
// folder whatever an earlier dialog visited, its listing decorated without reading any file. A target that
// cannot take the sheet (OutputTargetProblem) is refused with a message naming it and the reason, and the
// dialog stays open for another name.
//
// The cleared state comes first among the bases, so that it is cleared before the dialog reads it and again once
// the dialog has written it.
class SheetSaveDialog final : private FileDialogStateCleared, public QFileDialog {
public:
    SheetSaveDialog(QWidget& parent, const QString& caption, const QString& proposedFile);

    QString file() const;
    // Puts a widget (the title block's fields) in a row of its own below the dialog's own controls.
    void addRowBelow(QWidget* widget);

    void accept() override;
};

}  // namespace ui
