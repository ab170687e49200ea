#include "ui/readout_edit.h"

#include "ui/qt_text.h"

namespace ui {

void ReadoutEdit::setText(const std::string& text) { QLineEdit::setText(ToQString(text)); }

void ReadoutEdit::setDescription(const std::string& text) {
    description_ = text;
    showToolTip();
}

void ReadoutEdit::setRemark(const std::string& remark) {
    // Every lookup sets the remark of every box; most keep none.
    if (remark != remark_) {
        remark_ = remark;
        showToolTip();
    }
}

void ReadoutEdit::showToolTip() {
    setToolTip(ToQString(remark_.empty() ? description_ : description_ + "\n" + remark_));
}

}  // namespace ui
