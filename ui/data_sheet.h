#pragma once

#include <QDate>
#include <QString>

#include "lookup/found_row.h"
#include "ui/title_block.h"

class QPainter;

namespace ui {

// The program and the day a sheet names at its foot.
struct SheetStamp {
    QString program;
    QDate date;
    TitleBlock titleBlock{};
};

// Paints the data sheet of a found row on one page of the painter's device (a PDF page or a printer's paper,
// whose full area the painter covers): the title with the standard, the type, both designations and the facing;
// the page's drawing as vector graphics with each value on its dimension line; a table of every value with its
// symbol, names and unit, and the bolting set; the data's source; the program and the date. Every text is text.
void PaintDataSheet(QPainter& painter, const lookup::FoundRow& row, const SheetStamp& stamp);

}  // namespace ui
