#include "ui/readout_edit.h"

namespace ui {

void ReadoutEdit::setText(const std::string& text) { QLineEdit::setText(QString::fromStdString(text)); }

}  // namespace ui
