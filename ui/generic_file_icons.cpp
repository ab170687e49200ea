#include "ui/generic_file_icons.h"

#include <QFileInfo>

namespace ui {

namespace {

class KindAndNameIcons final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }

    QString type(const QFileInfo& info) const override {
        if (info.isDir()) {
            return QStringLiteral("Folder");
        }
        return info.suffix().isEmpty() ? QStringLiteral("File") : info.suffix().toUpper() + QStringLiteral(" File");
    }
};

}  // namespace

QAbstractFileIconProvider& GenericFileIcons() {
    // Never destroyed: a listing's worker thread may ask it for an icon up to the program's end.
    static auto* icons = new KindAndNameIcons;
    return *icons;
}

}  // namespace ui
