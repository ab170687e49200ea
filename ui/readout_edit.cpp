#include "ui/readout_edit.h"

namespace ui {

void ReadoutEdit::setText(const std::string& text) { QLineEdit::setText(QString::fromStdString(text)); }

void ReadoutEdit::setDescription(const std::string& text) { setToolTip(QString::fromStdString(text)); }

}  // namespace ui
