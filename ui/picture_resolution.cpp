#include "ui/picture_resolution.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

QString CompanionAt2x(const QString& file) {
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("@2x.") + info.suffix());
}

}  // namespace ui
