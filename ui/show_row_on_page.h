#pragma once

#include <cstddef>

#include "lookup/flange_table.h"

class QWidget;

namespace ui {

enum class LookupPage { Flange, Blind };

// The page of the main window in front.
LookupPage PageInFront(const QWidget& window);

// True when the page looks rows up in the imperial keys (Class, NPS): its in option is selected. Otherwise
// ShowRowOnPage looks the row up in the metric ones, clicking the mm option when neither is selected.
bool LooksUpInInches(const QWidget& window, LookupPage page);

// Shows a row of the table on a page of the main window as a user would, through the window's own controls, so
// that its handlers run as they do by hand: brings the page to the front, clicks its mm option when neither unit
// option is selected, puts "HG20615" into its standard box and the row's rating, size and facing, in the
// page's unit system, into its lists, and clicks its find button.
void ShowRowOnPage(QWidget& window, LookupPage page, const lookup::FlangeTable& table, std::size_t row);

}  // namespace ui
