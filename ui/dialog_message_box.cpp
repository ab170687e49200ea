#include "ui/dialog_message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace ui {

namespace {

QMessageBox::Icon ShownIcon(lookup::MessageIcon icon) {
    switch (icon) {
        case lookup::MessageIcon::Critical:
            return QMessageBox::Critical;
        case lookup::MessageIcon::Warning:
            return QMessageBox::Warning;
        case lookup::MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void DialogMessageBox::show(const std::string& text, lookup::MessageIcon icon, const std::string& title,
                            const std::string& details) {
    const QString caption = title.empty() ? QApplication::applicationName() : ToQString(title);
    // Before the window is first shown it has no place on the screen to centre the box over.
    QWidget* owner = window_.isVisible() ? &window_ : nullptr;
    QMessageBox box(ShownIcon(icon), caption, ToQString(text), QMessageBox::Ok, owner);
    if (!details.empty()) {
        box.setDetailedText(ToQString(details));
    }
    box.exec();
}

}  // namespace ui
