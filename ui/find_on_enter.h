#pragma once

namespace ui {

struct WindowPages;

// Enter or Return in a page's rating, size or facing list runs that page's find, as a click of its find button
// does: once the list has settled on the item of the typed text, as it does when the focus leaves it for the
// button. What the lists do otherwise stays as it is.
void FindOnEnter(const WindowPages& pages);

}  // namespace ui
