#include "ui/button_descriptions.h"

#include <QAbstractButton>
#include <QString>

#include "lookup/control_descriptions.h"
#include "ui/page_widgets.h"
#include "ui/qt_text.h"

namespace ui {

void DescribeButtons(const WindowPages& pages) {
    const auto describe = [](QAbstractButton& button, const std::string& text) { button.setToolTip(ToQString(text)); };
    for (const PageWidgets& page : pages.pages) {
        describe(page.metricOption, lookup::UnitOptionDescription(false));
        describe(page.inchOption, lookup::UnitOptionDescription(true));
        describe(page.find, lookup::FindButtonDescription(page.page.part));
    }
}

}  // namespace ui
