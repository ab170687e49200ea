#pragma once

#include <QLineEdit>
#include <string>

#include "lookup/controls.h"

namespace ui {

// A single-line box the lookups write into. The user may type into it too; nothing reads it back. Its tooltip
// is its description, and the remark on its value below it where there is one.
class ReadoutEdit final : public QLineEdit, public lookup::ReadoutBox {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
    using QLineEdit::setText;
    void setText(const std::string& text) override;
    void setDescription(const std::string& text) override;
    void setRemark(const std::string& remark) override;

private:
    void showToolTip();

    std::string description_;
    std::string remark_;
};

}  // namespace ui
