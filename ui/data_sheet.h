#pragma once

#include <QDate>
#include <QString>

#include "lookup/found_row.h"
#include "lookup/joint_sheet.h"
#include "ui/title_block.h"

class QPainter;

namespace ui {

// The program and the day a sheet names at its foot, its title block, and the block of the flange's joint below the
// values table (none when it has no lines).
struct SheetStamp {
    QString program;
    QDate date;
    TitleBlock titleBlock{};
    lookup::JointSheet joint{};
};

// Paints the data sheet of a found row on one page of the painter's device (a PDF page or a printer's paper,
// whose full area the painter covers): the title with the standard, the type, the rating, the size and the
// facing; the page's drawing as vector graphics with each value beside its symbol on its dimension line; a table
// of every value with its symbol, names and unit in the drawing's order, and the bolting set; the footnotes of its
// marked values; the gasket and bolting of the joint; what the flange's weight assumes; the data's source and the
// table's state; the title block; the program and the date.
// Every text is text, and a value too long for its place is shrunk or wrapped, never cut; the drawing gives way
// to a table of long values.
void PaintDataSheet(QPainter& painter, const lookup::FoundRow& row, const SheetStamp& stamp);

}  // namespace ui
