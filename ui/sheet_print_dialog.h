#pragma once

#include <QPrintDialog>

namespace ui {

class TitleBlockFields;

// Asks how to print a data sheet: Qt's print dialog with its options shown, the title block's fields on the tab in
// front, and the proposed file as its output file should the user print to a file, browsed for in a
// SheetSaveDialog. Where
// it prints to a file, a target that cannot take the sheet (OutputTargetProblem) is refused with a message naming
// it and the reason before the dialog itself opens the file (a named pipe would block it), and the dialog stays
// open for another name.
class SheetPrintDialog final : public QPrintDialog {
public:
    SheetPrintDialog(QPrinter& printer, QWidget& parent, const QString& proposedFile);

    const TitleBlockFields& titleBlock() const { return *titleBlock_; }

    void accept() override;

private:
    TitleBlockFields* titleBlock_;
};

}  // namespace ui
