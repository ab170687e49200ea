#pragma once

#include <span>
#include <vector>

#include "lookup/page_description.h"

class QAbstractButton;
class QComboBox;
class QWidget;

namespace layout {
struct WindowLayout;
}

namespace ui {

class PageSwitcher;
class WidgetFinder;

// The widgets of a page that a lookup by hand goes through, bound once, when the window is built, by the names the
// page's description gives.
struct PageWidgets {
    const lookup::PageDescription& page;
    QWidget& pageWidget;
    // The page's place in the window's tab control.
    int tab;
    QAbstractButton& metricOption;
    QAbstractButton& inchOption;
    QComboBox& standard;
    QComboBox& rating;
    QComboBox& size;
    QComboBox& facing;
    QAbstractButton& find;
};

// The window's tab control and the widgets of its described pages, in the order of their descriptions.
struct WindowPages {
    PageSwitcher& switcher;
    std::vector<PageWidgets> pages;

    // The position in `pages` of the page in front; pages.size() when that page has no description.
    std::size_t inFront() const;
};

// Binds the described pages of a window built from the layout. Throws std::logic_error naming a page or control
// the window lacks.
WindowPages FindWindowPages(const WidgetFinder& controls, PageSwitcher& switcher, const layout::WindowLayout& layout,
                            std::span<const lookup::PageDescription> pages = lookup::kWindowPages);

}  // namespace ui
