#include "ui/picture_view.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace ui {

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureView::showPictureFile(const QString& file) {
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull()) {
        throw lookup::ControlError("cannot load picture " + file.toStdString() + ": " +
                                   reader.errorString().toStdString());
    }
    // A file name ending in @2x would otherwise halve the drawn size.
    image.setDevicePixelRatio(1.0);
    picture_ = QPixmap::fromImage(std::move(image));
    update();
}

void PictureView::loadPicture(const std::string& fileName) { showPictureFile(QString::fromStdString(fileName)); }

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint topLeft((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    painter.drawPixmap(topLeft, picture_);
    drawFrame(&painter);
}

}  // namespace ui
