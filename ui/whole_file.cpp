#include "ui/whole_file.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include "ui/output_target.h"

namespace ui {

namespace {

// Why a write of `needed` bytes failed. Qt keeps the system's reason only where nothing could be written; a
// disk that filled up midway is told by the room left on it.
QString WriteFailure(const QFileDevice& device, qint64 needed) {
    if (device.error() == QFileDevice::ResourceError) {
        return QStringLiteral("the disk is full (%1)").arg(device.errorString());
    }
    const QStorageInfo disk(QFileInfo(device.fileName()).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < needed) {
        return QStringLiteral("the disk is full: %1 bytes free, %2 needed").arg(disk.bytesAvailable()).arg(needed);
    }
    return QStringLiteral("only %1 of %2 bytes could be written (%3)")
        .arg(device.size())
        .arg(needed)
        .arg(device.errorString());
}

}  // namespace

std::optional<QString> WriteAll(QFileDevice& device, const QByteArray& contents) {
    if (device.write(contents) == contents.size() && device.flush() && device.size() == contents.size()) {
        return std::nullopt;
    }
    return WriteFailure(device, contents.size());
}

std::optional<QString> ReplaceFileWith(const QString& file, const QByteArray& contents) {
    if (std::optional<QString> problem = OutputTargetProblem(file)) {
        return problem;
    }
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        return output.errorString();
    }
    if (std::optional<QString> problem = WriteAll(output, contents)) {
        output.cancelWriting();
        return problem;
    }
    if (!output.commit()) {
        return output.errorString();
    }
    return std::nullopt;
}

}  // namespace ui
