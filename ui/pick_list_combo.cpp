#include "ui/pick_list_combo.h"

#include <QSignalBlocker>

#include "ui/qt_text.h"

namespace ui {

PickListCombo::PickListCombo(QWidget* parent) : QComboBox(parent) {
    // Editable mode brings a case-insensitive inline completer over the list's items, in list order.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void PickListCombo::clear() { QComboBox::clear(); }

void PickListCombo::addItem(const std::string& text) {
    // QComboBox selects the first item added to an empty list; an appended item must leave the selection
    // and the shown text as they were, without a change event.
    const QSignalBlocker quiet(this);
    const int selected = currentIndex();
    const QString shown = currentText();
    QComboBox::addItem(ToQString(text));
    if (currentIndex() != selected) {
        setCurrentIndex(selected);
        setEditText(shown);
    }
}

std::string PickListCombo::value() const { return currentText().toStdString(); }

void PickListCombo::setDescription(const std::string& text) { setToolTip(ToQString(text)); }

}  // namespace ui
