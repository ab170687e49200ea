#pragma once

#include <QString>
#include <optional>

namespace ui {

// Why a file cannot take an output (a data sheet, a printed PDF), in words for a message; nothing when it can:
// a new name in an existing folder, or an existing regular file, also through a symbolic link, whose target
// is then replaced. A named pipe, a device, a socket, a folder and a symbolic link to nothing are refused
// without being opened, as are a name of more than 255 bytes and a path of 4096 bytes or more.
std::optional<QString> OutputTargetProblem(const QString& file);

}  // namespace ui
