#pragma once

#include <QDate>

#include "lookup/about_text.h"
#include "lookup/found_row.h"
#include "lookup/joint_sheet.h"

class QWidget;

// What the window's actions do, each over the window as its parent; a sheet is dated `day`.

namespace ui {

// Puts the row on the clipboard as tab-separated text and as an HTML table.
void CopyResult(const lookup::FoundRow& row);

// Asks for a PDF file and the title block in SheetSaveDialog, proposing the sheet's name in the documents folder
// (else the home folder, else the temporary folder), and writes the row's data sheet there whole or not at all.
// A file that cannot be written gets a message box naming it and the reason. The sheet carries the joint's block.
void ExportSheetPdf(QWidget& window, const lookup::FoundRow& row, QDate day, const lookup::JointSheet& joint);

// Prints the row's data sheet as chosen in SheetPrintDialog: on a printer, or into a PDF file written whole or
// not at all, as an export is. The sheet carries the joint's block.
void PrintSheet(QWidget& window, const lookup::FoundRow& row, QDate day, const lookup::JointSheet& joint);

// Shows the sheet that PrintSheet prints, with the title block last entered; the preview's Print goes through
// PrintSheet.
void PreviewSheet(QWidget& window, const lookup::FoundRow& row, QDate day, const lookup::JointSheet& joint);

void ShowAbout(QWidget& window, const lookup::DatabaseFacts& facts);

}  // namespace ui
