#include "ui/output_problem.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include "data/short_message.h"

namespace ui {

void ShowCannotWrite(QWidget& parent, const QString& file, const QString& reason) {
    const QString text = QStringLiteral("无法写入 Cannot write %1:\n%2").arg(QDir::toNativeSeparators(file), reason);
    const db::ShortMessage shown = db::Shorten(text.toStdString());
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), QString::fromStdString(shown.text),
                    QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);
    if (!shown.details.empty()) {
        box.setDetailedText(QString::fromStdString(shown.details));
    }
    box.exec();
}

}  // namespace ui
