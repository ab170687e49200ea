#pragma once

#include <QString>

class QWidget;

namespace ui {

// A warning over `parent` that the file could not be written, naming it and the reason; a long path is
// shortened in the box, whole behind its details button.
void ShowCannotWrite(QWidget& parent, const QString& file, const QString& reason);

}  // namespace ui
