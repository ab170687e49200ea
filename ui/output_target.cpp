#include "ui/output_target.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace ui {

namespace {

namespace fs = std::filesystem;

// The most a file system of Linux takes: bytes of one name (NAME_MAX), bytes of a path with its end (PATH_MAX).
constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kMaxPathBytes = 4096;

std::optional<QString> KindProblem(fs::file_type type) {
    switch (type) {
        case fs::file_type::not_found:
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::directory:
            return QStringLiteral("it is a folder, not a file");
        case fs::file_type::fifo:
            return QStringLiteral("it is a named pipe, not a file");
        case fs::file_type::character:
        case fs::file_type::block:
            return QStringLiteral("it is a device, not a file");
        case fs::file_type::socket:
            return QStringLiteral("it is a socket, not a file");
        default:
            return QStringLiteral("it is not a regular file");
    }
}

}  // namespace

std::optional<QString> OutputTargetProblem(const QString& file) {
    if (file.isEmpty()) {
        return QStringLiteral("no file name was given");
    }
    const QByteArray path = QFile::encodeName(file);
    if (path.size() >= kMaxPathBytes) {
        return QStringLiteral("the path is %1 bytes long; the system takes paths of at most %2 bytes")
            .arg(path.size())
            .arg(kMaxPathBytes - 1);
    }
    const QFileInfo info(file);
    const qsizetype nameBytes = QFile::encodeName(info.fileName()).size();
    if (nameBytes > kMaxNameBytes) {
        return QStringLiteral("the name is %1 bytes long; the system takes names of at most %2 bytes")
            .arg(nameBytes)
            .arg(kMaxNameBytes);
    }
    std::error_code error;
    const fs::path target(path.toStdString());
    const fs::file_status link = fs::symlink_status(target, error);
    if (error && link.type() != fs::file_type::not_found) {
        return QString::fromStdString(error.message());
    }
    const fs::file_status resolved = fs::status(target, error);
    if (resolved.type() == fs::file_type::none) {
        return QString::fromStdString(error.message());
    }
    if (fs::is_symlink(link) && resolved.type() == fs::file_type::not_found) {
        return QStringLiteral("it is a symbolic link to %1, which does not exist").arg(info.symLinkTarget());
    }
    if (const std::optional<QString> kind = KindProblem(resolved.type())) {
        return kind;
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    }
    if (!folder.isDir()) {
        return QStringLiteral("%1 is not a folder").arg(folder.filePath());
    }
    return std::nullopt;
}

}  // namespace ui
