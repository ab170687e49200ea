#pragma once

#include <QString>

namespace ui {

// The fields of a data sheet's title block, as the user fills them in the export and print dialogs; an empty
// field prints as a blank line to be filled in by pen.
struct TitleBlock {
    QString project;
    QString documentNumber;
    QString revision;
    QString item;
    QString material;
};

}  // namespace ui
