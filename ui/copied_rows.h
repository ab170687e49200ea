#pragma once

class QMimeData;
class QTableView;

namespace ui {

// The selected rows of the view, in the view's order, with the columns it shows and their headings on one line
// (the model's one-line heading role when it has one): as tab-separated text, a tab or line break inside a value
// becoming a space, and as an HTML table. Nothing when no row is selected.
QMimeData* CopiedRows(const QTableView& view, int headingRole);

}  // namespace ui
