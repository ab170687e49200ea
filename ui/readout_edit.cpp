#include "ui/readout_edit.h"

#include "ui/qt_text.h"

namespace ui {

void ReadoutEdit::setText(const std::string& text) { QLineEdit::setText(ToQString(text)); }

void ReadoutEdit::setDescription(const std::string& text) { setToolTip(ToQString(text)); }

}  // namespace ui
