#pragma once

#include <QGroupBox>

#include "ui/title_block.h"

namespace ui {

// The title block as last entered, in this run or an earlier one (RememberedSettings()).
TitleBlock RememberedTitleBlock();

// The five fields of a sheet's title block, for the export and print dialogs, filled with the remembered ones.
class TitleBlockFields final : public QGroupBox {
public:
    explicit TitleBlockFields(QWidget* parent = nullptr);

    TitleBlock titleBlock() const;
    // Keeps what the fields hold for the next sheet, in this run and the next.
    void remember() const;
};

}  // namespace ui
