#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "lookup/found_row.h"
#include "ui/data_sheet.h"

namespace ui {

// A4 portrait without margins: the sheet's own page, which it covers whole.
QPageLayout SheetPageLayout();

// The data sheet of a found row as a one-page PDF on that page, made whole in memory; empty when painting it
// failed.
QByteArray SheetPdf(const lookup::FoundRow& row, const SheetStamp& stamp, const QPageLayout& page = SheetPageLayout());

// Writes the sheet's PDF to the file, whole or not at all (ReplaceFileWith). Returns why the file could not be
// written, and then leaves the folder as it was; nothing when it was written.
std::optional<QString> WriteSheetPdf(const QString& file, const lookup::FoundRow& row, const SheetStamp& stamp,
                                     const QPageLayout& page = SheetPageLayout());

}  // namespace ui
