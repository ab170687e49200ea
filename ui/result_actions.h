#pragma once

#include "lookup/about_text.h"
#include "lookup/found_row.h"
#include "lookup/joint_sheet.h"

class QWidget;

// What the window's actions do, each over the window as its parent.

namespace ui {

// Puts the row on the clipboard as tab-separated text and as an HTML table.
void CopyResult(const lookup::FoundRow& row);

// Asks for a PDF file in a file dialog, proposing the sheet's name in the user's documents folder, and writes the
// row's data sheet there, with the joint's block. A file that cannot be written gets a message box naming it and the
// reason.
void ExportSheetPdf(QWidget& window, const lookup::FoundRow& row, const lookup::JointSheet& joint);

// Prints the row's data sheet, with the joint's block, on the printer chosen in the print dialog.
void PrintSheet(QWidget& window, const lookup::FoundRow& row, const lookup::JointSheet& joint);

void ShowAbout(QWidget& window, const lookup::DatabaseFacts& facts);

}  // namespace ui
