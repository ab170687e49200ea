#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

namespace ui_testing {

struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
};

// Answers every modal message box that opens while it exists: records what it showed and presses OK.
class MessageAnswerer {
public:
    MessageAnswerer();
    const std::vector<SeenMessage>& seen() const { return seen_; }

private:
    void answer();

    QTimer timer_;
    std::vector<SeenMessage> seen_;
};

}  // namespace ui_testing
