#pragma once

#include <QPushButton>

namespace ui {

// A push button that Enter or Return clicks when it has the focus, as the space bar does.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
