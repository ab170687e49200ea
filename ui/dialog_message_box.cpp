#include "ui/dialog_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

void DialogMessageBox::show(const std::string& text, db::MessageIcon icon, const std::string& title) {
    const QMessageBox::Icon shownIcon = icon == db::MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon;
    const QString caption = title.empty() ? QApplication::applicationName() : QString::fromStdString(title);
    // Before the window is first shown it has no place on the screen to centre the box over.
    QWidget* owner = window_.isVisible() ? &window_ : nullptr;
    QMessageBox box(shownIcon, caption, QString::fromStdString(text), QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace ui
