#pragma once

#include <QFileIconProvider>

namespace ui {

// Icons and type names for a file dialog's listing told from a file's kind and name alone: it never opens a
// file, so that a folder holding a named pipe or a file whose read blocks (in /proc, /dev) lists at once.
// One for the whole program, since a dialog's listing may still ask for icons while the dialog goes.
QAbstractFileIconProvider& GenericFileIcons();

}  // namespace ui
