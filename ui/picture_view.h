#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <map>
#include <string>

#include "data/platform/platform.h"
#include "lookup/controls.h"

namespace ui {

// Shows a picture at one image pixel per device-independent pixel, whatever resolution the file records,
// centred and clipped, never stretched, inside a thin single-line border. On a screen of a device pixel ratio
// above 1 it shows the file's @2x companion at two image pixels per device-independent pixel.
class PictureView final : public QFrame, public lookup::PictureBox {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    // Reads the picture from a file name or resource path; throws lookup::ControlError, showing what it
    // showed before, when the file is missing, not a regular file, cut short, or not a JPEG, PNG or BMP
    // picture within the size a drawing can have.
    void showPictureFile(const QString& file);
    void loadPicture(const std::string& fileName) override;
    void setDescription(const std::string& text) override;

    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture of a file, decoded once and reused while the file stays the same; of `requiredSize` where
    // that is valid. Throws ControlError.
    QPixmap loadedPicture(const QString& file, const QSize& requiredSize = QSize());

    struct Decoded {
        db::FileIdentity identity;
        QSize requiredSize;
        // Null when the file could not be decoded.
        QPixmap picture;
    };

    QPixmap picture_;
    std::map<QString, Decoded> decoded_;
};

}  // namespace ui
