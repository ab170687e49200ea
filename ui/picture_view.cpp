#include "ui/picture_view.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <optional>

#include "layout/point_geometry.h"
#include "ui/picture_resolution.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

// Far more than a page shows, little enough to decode at once.
constexpr qint64 kMaxDrawingPixels = 4096 * 4096;

lookup::ControlError CannotLoad(const QString& file, const QString& why) {
    return lookup::ControlError("cannot load picture " + file.toStdString() + ": " + why.toStdString());
}

// The raster format the data hold, told from their first bytes whatever the file's name says; a drawing is
// a JPEG, PNG or BMP picture, and nothing else is decoded.
QByteArray DrawingFormat(const QByteArray& start) {
    if (start.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (start.startsWith("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    if (start.startsWith("BM")) {
        return "bmp";
    }
    return {};
}

// Whether the data of a picture of that format end as a whole file does: a JPEG with its end-of-image marker,
// a PNG with its IEND chunk, a BMP with as many bytes as its header counts. Decoders fill what a cut file lacks
// with grey instead of failing.
bool EndsWhole(const QByteArray& format, QIODevice& device) {
    const qint64 size = device.size();
    if (format == "bmp") {
        const QByteArray header = device.peek(6);
        return header.size() == 6 && size >= qint64(qFromLittleEndian<quint32>(header.constData() + 2));
    }
    const QByteArray end = format == "png" ? QByteArray("IEND\xAE\x42\x60\x82", 8) : QByteArray("\xFF\xD9");
    if (size < end.size() || !device.seek(size - end.size())) {
        return false;
    }
    const bool whole = device.read(end.size()) == end;
    return device.seek(0) && whole;
}

// Decodes a drawing of at most kMaxDrawingPixels, and of `requiredSize` where that is valid; throws
// ControlError otherwise, having decoded no pixel of a picture of another size.
QImage DecodeDrawing(QIODevice& device, const QString& file, const QSize& requiredSize) {
    const QByteArray format = DrawingFormat(device.peek(8));
    if (format.isEmpty()) {
        throw CannotLoad(file, QStringLiteral("not a JPEG, PNG or BMP picture"));
    }
    if (!EndsWhole(format, device)) {
        throw CannotLoad(file, QStringLiteral("the picture is cut short"));
    }
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxDrawingPixels) {
        throw CannotLoad(file, QStringLiteral("not a picture of at most ") + QString::number(kMaxDrawingPixels) +
                                   QStringLiteral(" pixels"));
    }
    if (requiredSize.isValid() && size != requiredSize) {
        throw CannotLoad(
            file,
            QStringLiteral("not a picture of %1 × %2 pixels").arg(requiredSize.width()).arg(requiredSize.height()));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        throw CannotLoad(file, reader.errorString());
    }
    // A file name ending in @2x would otherwise halve the drawn size.
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

QPixmap PictureView::loadedPicture(const QString& file, const QSize& requiredSize) {
    if (file.startsWith(u':')) {
        QFile resource(file);
        if (!resource.open(QIODevice::ReadOnly)) {
            throw CannotLoad(file, resource.errorString());
        }
        return QPixmap::fromImage(DecodeDrawing(resource, file, requiredSize));
    }
    // Opened without blocking and only as a regular file: a named pipe in the working folder must not
    // freeze the window.
    std::optional<db::RegularFile> opened;
    try {
        opened.emplace(file.toStdString());
    } catch (const db::FileOpenError& error) {
        throw CannotLoad(file, QString::fromUtf8(error.what()));
    }
    const db::FileIdentity identity = opened->identity();
    if (const auto known = decoded_.find(file);
        known != decoded_.end() && known->second.identity == identity && known->second.requiredSize == requiredSize) {
        if (known->second.picture.isNull()) {
            throw CannotLoad(file, QStringLiteral("not a readable picture"));
        }
        return known->second.picture;
    }
    Decoded& entry = decoded_[file];
    entry = Decoded{identity, requiredSize, QPixmap()};
    QFile device;
    if (!device.open(opened->descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        throw CannotLoad(file, device.errorString());
    }
    entry.picture = QPixmap::fromImage(DecodeDrawing(device, file, requiredSize));
    return entry.picture;
}

void PictureView::showPictureFile(const QString& file) {
    picture_ = loadedPicture(file);
    if (devicePixelRatioF() > 1.0) {
        // The companion is shown only when it holds exactly twice the file's pixels, so that a replaced drawing
        // never shows beside a stale companion of another size; one that is missing or does not load leaves the
        // file itself. A companion of another size is never decoded, and so never kept.
        try {
            QPixmap companion = loadedPicture(CompanionAt2x(file), picture_.size() * 2);
            companion.setDevicePixelRatio(2.0);
            picture_ = companion;
        } catch (const lookup::ControlError&) {
        }
    }
    update();
}

void PictureView::loadPicture(const std::string& fileName) { showPictureFile(ToQString(fileName)); }

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(layout::CentredOffset(size(), picture_.deviceIndependentSize().toSize()), picture_);
    drawFrame(&painter);
}

void PictureView::setDescription(const std::string& text) { setToolTip(ToQString(text)); }

}  // namespace ui
