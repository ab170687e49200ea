#pragma once

#include <QString>
#include <optional>

#include "lookup/found_row.h"
#include "ui/data_sheet.h"

namespace ui {

// Writes the data sheet of a found row as a one-page A4 PDF to the file, and nothing else: the PDF goes into a
// temporary file in the same folder, which takes the file's name only once it is complete. Returns why the file
// could not be written (a folder that does not exist or cannot be written, a full disk), and then leaves the
// folder as it was; nothing when it was written.
std::optional<QString> WriteSheetPdf(const QString& file, const lookup::FoundRow& row, const SheetStamp& stamp);

}  // namespace ui
