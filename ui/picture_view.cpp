#include "ui/picture_view.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "ui/picture_resolution.h"
#include "ui/point_geometry.h"

namespace ui {

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureView::showPictureFile(const QString& file) {
    PictureFile chosen = ChoosePictureFile(file, devicePixelRatioF());
    QImageReader reader(chosen.path);
    QImage image = reader.read();
    if (image.isNull() && chosen.path != file) {
        // A companion that does not decode leaves the file itself.
        chosen = {file, 1.0};
        reader.setFileName(file);
        image = reader.read();
    }
    if (image.isNull()) {
        throw lookup::ControlError("cannot load picture " + file.toStdString() + ": " +
                                   reader.errorString().toStdString());
    }
    // The reader takes the ratio from an "@Nx" in any file name; only the chosen companion is drawn at 2.
    image.setDevicePixelRatio(chosen.devicePixelRatio);
    picture_ = QPixmap::fromImage(std::move(image));
    update();
}

void PictureView::loadPicture(const std::string& fileName) { showPictureFile(QString::fromStdString(fileName)); }

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(CentredOffset(size(), picture_.deviceIndependentSize().toSize()), picture_);
    drawFrame(&painter);
}

void PictureView::setDescription(const std::string& text) { setToolTip(QString::fromStdString(text)); }

}  // namespace ui
