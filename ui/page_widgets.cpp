#include "ui/page_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "layout/window_layout.h"
#include "ui/page_switcher.h"
#include "ui/widget_finder.h"

namespace ui {

namespace {

int TabOf(const layout::WindowLayout& layout, std::string_view page) {
    const auto found = std::ranges::find(layout.pages, page, &layout::PageLayout::name);
    if (found == layout.pages.end()) {
        throw std::logic_error("the window has no page named " + std::string(page));
    }
    return static_cast<int>(found - layout.pages.begin());
}

}  // namespace

std::size_t WindowPages::inFront() const {
    const QWidget* front = switcher.currentPage();
    return static_cast<std::size_t>(
        std::ranges::find_if(pages, [front](const PageWidgets& page) { return &page.pageWidget == front; }) -
        pages.begin());
}

WindowPages FindWindowPages(const WidgetFinder& controls, PageSwitcher& switcher, const layout::WindowLayout& layout,
                            std::span<const lookup::PageDescription> pages) {
    WindowPages found{.switcher = switcher, .pages = {}};
    for (const lookup::PageDescription& page : pages) {
        const lookup::PageControlNames& names = page.controls;
        const auto button = [&](std::string_view name) -> QAbstractButton& {
            return controls.find<QAbstractButton>(name, "button");
        };
        const auto list = [&](std::string_view name) -> QComboBox& {
            return controls.find<QComboBox>(name, "pick list");
        };
        found.pages.push_back({.page = page,
                               .pageWidget = controls.find<QWidget>(page.name, "page"),
                               .tab = TabOf(layout, page.name),
                               .metricOption = button(names.metricOption),
                               .inchOption = button(names.inchOption),
                               .standard = list(names.standard),
                               .rating = list(names.rating),
                               .size = list(names.size),
                               .facing = list(names.facing),
                               .find = button(names.find)});
    }
    return found;
}

}  // namespace ui
