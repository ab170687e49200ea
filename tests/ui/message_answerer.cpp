#include "tests/ui/message_answerer.h"

#include <QAbstractButton>
#include <QApplication>

namespace ui_testing {

MessageAnswerer::MessageAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
    timer_.start();
}

void MessageAnswerer::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    seen_.push_back(
        {box->text(), box->detailedText(), box->windowTitle(), box->icon(), box->standardButtons(), box->isModal()});
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    (ok ? ok : box->button(QMessageBox::Yes))->click();
}

}  // namespace ui_testing
