#include "ui/button_descriptions.h"

#include <QAbstractButton>
#include <QString>

#include "lookup/control_descriptions.h"
#include "ui/page_widgets.h"

namespace ui {

void DescribeButtons(const WindowPages& pages) {
    const auto describe = [](QAbstractButton& button, const std::string& text) {
        button.setToolTip(QString::fromStdString(text));
    };
    for (const PageWidgets& page : pages.pages) {
        describe(page.metricOption, lookup::UnitOptionDescription(false));
        describe(page.inchOption, lookup::UnitOptionDescription(true));
        describe(page.find, lookup::FindButtonDescription(page.page.part));
    }
}

}  // namespace ui
