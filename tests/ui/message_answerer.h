#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

namespace ui_testing {

struct SeenMessage {
    QString text;
    // The whole text behind the box's details button; empty when it has none.
    QString details;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
};

// Answers every modal message box that opens while it exists: records what it showed and presses OK, or Yes
// where it asks a question (replace a file?).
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
