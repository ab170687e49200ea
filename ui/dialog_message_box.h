#pragma once

#include <string>

#include "lookup/message_box.h"

class QWidget;

namespace ui {

// A modal QMessageBox with an OK button, over the window once it is shown; details behind its details button.
class DialogMessageBox final : public lookup::MessageBox {
public:
    explicit DialogMessageBox(QWidget& window) : window_(window) {}
    void show(const std::string& text, lookup::MessageIcon icon, const std::string& title,
              const std::string& details) override;

private:
    QWidget& window_;
};

}  // namespace ui
