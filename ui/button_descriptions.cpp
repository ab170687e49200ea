#include "ui/button_descriptions.h"

#include <QAbstractButton>
#include <QString>

#include "lookup/control_descriptions.h"
#include "ui/page_controls.h"
#include "ui/widget_finder.h"

namespace ui {

void DescribeButtons(QWidget& window) {
    const WidgetFinder controls(window);
    const auto describe = [&](const char* name, const std::string& text) {
        controls.find<QAbstractButton>(name, "button").setToolTip(QString::fromStdString(text));
    };
    for (const PageControls& page : kPageControls) {
        describe(page.metricOption, lookup::UnitOptionDescription(false));
        describe(page.inchOption, lookup::UnitOptionDescription(true));
        describe(page.find, lookup::FindButtonDescription(page.part));
    }
}

}  // namespace ui
