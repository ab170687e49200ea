#include "ui/whole_file.h"

#include <QFile>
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
    const QString written = QStringLiteral("only %1 of %2 bytes could be written").arg(device.size()).arg(needed);
    // A fresh device tells what Qt says when it has no reason.
    if (device.errorString() == QFile().errorString()) {
        return written + QStringLiteral("; the disk may be nearly full, or the file larger than a file may be here");
    }
    return QStringLiteral("%1 (%2)").arg(written, device.errorString());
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
