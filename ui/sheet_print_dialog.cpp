#include "ui/sheet_print_dialog.h"

#include <QLineEdit>

#include "ui/output_problem.h"
#include "ui/output_target.h"
#include "ui/title_block_fields.h"

namespace ui {

SheetPrintDialog::SheetPrintDialog(QPrinter& printer, QWidget& parent)
    : QPrintDialog(&printer, &parent), titleBlock_(new TitleBlockFields) {
    setOptionTabs({titleBlock_});
}

void SheetPrintDialog::accept() {
    // Qt's dialog names its output file in a field "filename", enabled while it prints to a file.
    if (const auto* field = findChild<QLineEdit*>(QStringLiteral("filename")); field && field->isEnabled()) {
        if (const std::optional<QString> problem = OutputTargetProblem(field->text())) {
            ShowCannotWrite(*this, field->text(), *problem);
            return;
        }
    }
    QPrintDialog::accept();
}

}  // namespace ui
