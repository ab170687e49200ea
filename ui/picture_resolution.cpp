#include "ui/picture_resolution.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>

namespace ui {

PictureFile ChoosePictureFile(const QString& file, qreal screenRatio) {
    if (screenRatio <= 1.0) {
        return {file, 1.0};
    }
    const QFileInfo info(file);
    const QString companion = info.dir().filePath(info.completeBaseName() + "@2x." + info.suffix());
    if (QFileInfo(companion).isFile()) {
        const QSize size = QImageReader(file).size();
        if (size.isValid() && QImageReader(companion).size() == size * 2) {
            return {companion, 2.0};
        }
    }
    return {file, 1.0};
}

}  // namespace ui
