#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>

#include "lookup/found_row.h"
#include "lookup/joint.h"
#include "lookup/joint_choices.h"
#include "lookup/joint_sheet.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace ui {

// The dialog "垫片与螺栓 Gasket & bolting", jointDialog: the gaskets, the ring-joint groove and ring, the stud set
// and the torque per stud of one page's last found row. It is not modal and follows its page: follow() shows the
// page's row again when a find has changed it. The facing (jointFacing), the bolt stress (boltStress), the friction
// (boltCoating) or the nut factor itself (nutFactor) and the torque's unit (torqueUnit) can be chosen; the torque
// (torqueValue) and its assumptions follow at once. Ctrl+Shift+C (copyJoint) copies what it shows.
class JointDialog final : public QDialog {
    Q_OBJECT

public:
    using RowOfPage = std::function<const lookup::FoundRow*()>;
    JointDialog(QWidget& window, const lookup::JointSource& source, std::size_t page, RowOfPage rowOfPage);

    // The position of its page among the window's described pages.
    std::size_t page() const { return page_; }
    // Shows the page's last found row when it is another one than shown.
    void follow();
    // Follows another page from now on.
    void followPage(std::size_t page, RowOfPage rowOfPage);
    // The choices as they stand, for the data sheet.
    const lookup::JointChoices& choices() const { return choices_; }
    const lookup::FoundRow& row() const { return row_; }
    const lookup::Joint& joint() const { return joint_; }

private:
    void showRow(const lookup::FoundRow& row);
    void fillFacings();
    void showValues();
    void showTorque();
    void chooseCoating(int index);
    void copyJoint() const;

    const lookup::JointSource& source_;
    std::size_t page_;
    RowOfPage rowOfPage_;
    lookup::FoundRow row_;
    lookup::Joint joint_;
    std::optional<lookup::BoltThread> thread_;
    lookup::JointChoices choices_;

    QLabel* heading_ = nullptr;
    QComboBox* facing_ = nullptr;
    QTableWidget* values_ = nullptr;
    QLabel* missing_ = nullptr;
    QDoubleSpinBox* stress_ = nullptr;
    QComboBox* coating_ = nullptr;
    QDoubleSpinBox* nutFactor_ = nullptr;
    QLineEdit* torque_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLabel* assumptions_ = nullptr;
};

// Opens the dialog of the page for its row, or brings the open one forward and points it at that page.
void ShowJointDialog(QWidget& window, const lookup::JointSource& source, std::size_t page,
                     JointDialog::RowOfPage rowOfPage);
// The window's joint dialog while it is shown, nullptr when there is none.
JointDialog* OpenJointDialog(QWidget& window);

// The joint's block of the row's data sheet: with the choices of the open joint dialog when it shows this row of
// this page, else at the reference defaults.
lookup::JointSheet JointSheetFor(QWidget& window, const lookup::JointSource& source, std::size_t page,
                                 const lookup::FoundRow& row);

}  // namespace ui
