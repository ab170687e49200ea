#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFileDevice;

namespace ui {

// Replaces the file with `contents`, whole or not at all: the target is checked first (OutputTargetProblem),
// the contents go into a temporary file in its folder, which is flushed, checked for its size and only then
// renamed over the file. Returns why the file could not be written, and then leaves the folder as it was, an
// existing file byte for byte; nothing when it was written.
std::optional<QString> ReplaceFileWith(const QString& file, const QByteArray& contents);

// Writes all of `contents` to an open device and flushes it. Returns why it could not, a full disk named as such;
// nothing when the device holds every byte.
std::optional<QString> WriteAll(QFileDevice& device, const QByteArray& contents);

}  // namespace ui
