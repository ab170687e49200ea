#pragma once

#include <cstddef>

#include "lookup/flange_table.h"

namespace ui {

struct PageWidgets;
struct WindowPages;

// True when the page looks rows up in the imperial keys (Class, NPS): its in option is selected. Otherwise
// ShowRowOnPage looks the row up in the metric ones, clicking the mm option when neither is selected.
bool LooksUpInInches(const PageWidgets& page);

// Shows a row of the table on one of the window's pages as a user would, through the page's own controls, so that
// its handlers run as they do by hand: brings the page to the front, clicks its mm option when neither unit option
// is selected, puts "HG20615" into its standard box and the row's rating, size and facing, in the page's unit
// system, into its lists, and clicks its find button.
void ShowRowOnPage(const WindowPages& pages, const PageWidgets& page, const lookup::FlangeTable& table,
                   std::size_t row);

}  // namespace ui
