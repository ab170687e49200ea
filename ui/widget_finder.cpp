#include "ui/widget_finder.h"

#include <stdexcept>

namespace ui {

WidgetFinder::WidgetFinder(const QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty()) {
            controls_.emplace(widget->objectName().toStdString(), widget);
        }
    }
}

void WidgetFinder::Missing(std::string_view name, std::string_view kind) {
    throw std::logic_error("the window has no " + std::string(kind) + " named " + std::string(name));
}

}  // namespace ui
