#include "ui/joint_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "lookup/joint_lines.h"
#include "lookup/result_text.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

using lookup::BoltCoating;
using lookup::JointFacing;
using lookup::TorqueUnit;

// The friction choices in the order of boltCoating's items; the last one keeps the nut factor as typed.
constexpr BoltCoating kCoatings[] = {BoltCoating::NonCoated, BoltCoating::NewCoated};
constexpr int kOwnNutFactor = 2;
constexpr TorqueUnit kUnits[] = {TorqueUnit::NewtonMetre, TorqueUnit::KilogramForceMetre, TorqueUnit::PoundForceFoot};
// After a value that rests on one source, the low-trust source or an unresolved disagreement.
const QString kMark = QStringLiteral(" *");

std::string Heading(const lookup::FoundRow& row) {
    return std::string(lookup::kStandardName) + "  " + lookup::RatingNameOf(row) + "  " + lookup::SizeNameOf(row);
}

bool SameRow(const lookup::FoundRow& a, const lookup::FoundRow& b) {
    const auto keys = [](const lookup::FoundRow& row) {
        return std::tie(row.part, row.standard, row.pn, row.flangeClass, row.dn, row.nps, row.facing);
    };
    if (keys(a) != keys(b) || a.values.size() != b.values.size()) return false;
    for (std::size_t i = 0; i < a.values.size(); ++i)
        if (a.values[i].shown != b.values[i].shown) return false;
    return true;
}

QString Html(const std::vector<lookup::JointLine>& lines) {
    QString html = QStringLiteral("<table>\n");
    for (const lookup::JointLine& line : lines) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(ToQString(line.section).toHtmlEscaped(), ToQString(line.name).toHtmlEscaped(),
                         ToQString(line.value).toHtmlEscaped(),
                         line.mark ? ToQString(lookup::MarkReason(*line.mark)).toHtmlEscaped() : QString());
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace

JointDialog::JointDialog(QWidget& window, const lookup::JointSource& source, std::size_t page, RowOfPage rowOfPage)
    : QDialog(&window), source_(source), page_(page), rowOfPage_(std::move(rowOfPage)) {
    setObjectName(QStringLiteral("jointDialog"));
    setWindowTitle(QStringLiteral("垫片与螺栓 Gasket & bolting"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("jointHeading"));
    facing_ = new QComboBox(this);
    facing_->setObjectName(QStringLiteral("jointFacing"));
    values_ = new QTableWidget(0, 2, this);
    values_->setObjectName(QStringLiteral("jointValues"));
    values_->setHorizontalHeaderLabels({QStringLiteral("项目 Item"), QStringLiteral("值 Value")});
    values_->verticalHeader()->hide();
    values_->verticalHeader()->setDefaultSectionSize(values_->fontMetrics().height() + 6);
    values_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    values_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* legend =
        new QLabel(QStringLiteral("* 单一来源、低可信来源或来源不一致，原因见提示。 Single source, low-trust "
                                  "source or sources that disagree: the tooltip names the reason."),
                   this);
    legend->setWordWrap(true);

    stress_ = new QDoubleSpinBox(this);
    stress_->setObjectName(QStringLiteral("boltStress"));
    stress_->setDecimals(1);
    stress_->setRange(1, 2000);
    coating_ = new QComboBox(this);
    coating_->setObjectName(QStringLiteral("boltCoating"));
    coating_->addItems({QStringLiteral("未涂层 non-coated, μ 0.16"), QStringLiteral("新涂层 new coated, μ 0.12"),
                        QStringLiteral("自定螺母系数 own nut factor")});
    nutFactor_ = new QDoubleSpinBox(this);
    nutFactor_->setObjectName(QStringLiteral("nutFactor"));
    nutFactor_->setDecimals(3);
    nutFactor_->setRange(0.05, 0.6);
    nutFactor_->setSingleStep(0.005);
    torque_ = new QLineEdit(this);
    torque_->setObjectName(QStringLiteral("torqueValue"));
    torque_->setReadOnly(true);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("torqueUnit"));
    for (const TorqueUnit unit : kUnits) unit_->addItem(ToQString(lookup::TorqueUnitName(unit)));
    assumptions_ = new QLabel(this);
    assumptions_->setObjectName(QStringLiteral("torqueAssumptions"));
    assumptions_->setWordWrap(true);

    auto* facingRow = new QFormLayout;
    facingRow->addRow(QStringLiteral("密封面 Facing"), facing_);
    auto* torqueRow = new QHBoxLayout;
    torqueRow->addWidget(torque_);
    torqueRow->addWidget(unit_);
    auto* torqueBox = new QGroupBox(QStringLiteral("每个螺柱的扭矩 Torque per stud, T = K·F·D"), this);
    auto* torqueForm = new QFormLayout(torqueBox);
    torqueForm->addRow(QStringLiteral("螺栓应力 Bolt stress"), stress_);
    torqueForm->addRow(QStringLiteral("摩擦 Friction"), coating_);
    torqueForm->addRow(QStringLiteral("螺母系数 Nut factor K"), nutFactor_);
    torqueForm->addRow(QStringLiteral("扭矩 Torque"), torqueRow);
    torqueForm->addRow(assumptions_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(facingRow);
    layout->addWidget(values_, 1);
    layout->addWidget(legend);
    layout->addWidget(torqueBox);
    // Its whole height where the screen has it; on a low screen the values table scrolls instead.
    const QSize frameRoom(40, 80);
    resize(QSize(600, 760).boundedTo(screen()->availableSize() - frameRoom));

    auto* copy = new QAction(QStringLiteral("复制 Copy"), this);
    copy->setObjectName(QStringLiteral("copyJoint"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    connect(copy, &QAction::triggered, this, &JointDialog::copyJoint);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(facing_, &QComboBox::currentIndexChanged, this, [this](int index) {
        choices_.facing = index == 1 ? JointFacing::RingJoint : JointFacing::RaisedFace;
        showValues();
        showTorque();
    });
    connect(stress_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        choices_.stress.value = value;
        showTorque();
    });
    connect(coating_, &QComboBox::currentIndexChanged, this, &JointDialog::chooseCoating);
    connect(nutFactor_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        choices_.nutFactor = value;
        choices_.coating.reset();
        const QSignalBlocker quiet(coating_);
        coating_->setCurrentIndex(kOwnNutFactor);
        showTorque();
    });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this](int index) {
        choices_.unit = kUnits[std::clamp(index, 0, 2)];
        showTorque();
    });

    if (const lookup::FoundRow* row = rowOfPage_()) showRow(*row);
}

void JointDialog::followPage(std::size_t page, RowOfPage rowOfPage) {
    page_ = page;
    rowOfPage_ = std::move(rowOfPage);
    follow();
}

void JointDialog::follow() {
    const lookup::FoundRow* row = rowOfPage_();
    if (row && !SameRow(*row, row_)) showRow(*row);
}

void JointDialog::showRow(const lookup::FoundRow& row) {
    const bool hadThread = thread_.has_value();
    const lookup::ThreadSystem shownSystem = hadThread ? thread_->system : lookup::ThreadSystem::Inch;
    row_ = row;
    joint_ = lookup::LookupJoint(source_, row.flangeClass, row.nps);
    thread_ = lookup::ThreadOf(row);
    heading_->setText(ToQString(Heading(row)));
    if (thread_ && (!hadThread || thread_->system != shownSystem)) {
        // Another system of units: its own reference stress, in its own unit.
        choices_.stress = lookup::DefaultBoltStress(thread_->system);
        const QSignalBlocker quiet(stress_);
        stress_->setSuffix(QStringLiteral(" ") + ToQString(lookup::StressUnitName(thread_->system)));
        stress_->setValue(choices_.stress.value);
    }
    if (thread_ && choices_.coating) {
        chooseCoating(coating_->currentIndex());
    }
    for (QWidget* input : std::initializer_list<QWidget*>{stress_, coating_, nutFactor_, unit_})
        input->setEnabled(thread_.has_value());
    fillFacings();
    showValues();
    showTorque();
}

void JointDialog::fillFacings() {
    const QSignalBlocker quiet(facing_);
    facing_->clear();
    facing_->addItem(QStringLiteral("RF 突面"));
    if (joint_.hasGroove()) facing_->addItem(QStringLiteral("RJ 环连接面"));
    if (!joint_.hasGroove()) choices_.facing = JointFacing::RaisedFace;
    facing_->setCurrentIndex(choices_.facing == JointFacing::RingJoint ? 1 : 0);
}

void JointDialog::showValues() {
    const std::vector<lookup::JointLine> lines = lookup::JointValueLines(row_, joint_, choices_.facing);
    values_->clearContents();
    values_->clearSpans();
    values_->setRowCount(0);
    std::string section;
    for (const lookup::JointLine& line : lines) {
        if (line.section != section) {
            section = line.section;
            const int row = values_->rowCount();
            values_->insertRow(row);
            auto* heading = new QTableWidgetItem(ToQString(section));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            values_->setItem(row, 0, heading);
            values_->setSpan(row, 0, 1, 2);
        }
        const int row = values_->rowCount();
        values_->insertRow(row);
        values_->setItem(row, 0, new QTableWidgetItem(ToQString(line.name)));
        auto* value = new QTableWidgetItem(ToQString(line.value) + (line.mark ? kMark : QString()));
        if (line.mark) value->setToolTip(ToQString(lookup::MarkReason(*line.mark)));
        values_->setItem(row, 1, value);
    }
}

void JointDialog::showTorque() {
    const std::optional<lookup::Torque> torque = lookup::TorqueOf(row_, choices_);
    if (!torque) {
        torque_->setText(QStringLiteral("—"));
        assumptions_->setText(QStringLiteral("螺纹无法读取，无扭矩。 The row's thread cannot be read: no torque."));
        return;
    }
    torque_->setText(ToQString(lookup::TorqueNumberText(torque->value)));
    assumptions_->setText(ToQString(torque->assumptions));
}

void JointDialog::chooseCoating(int index) {
    if (index < 0 || index >= kOwnNutFactor) {
        choices_.coating.reset();
        return;
    }
    choices_.coating = kCoatings[index];
    if (thread_)
        choices_.nutFactor = lookup::NutFactorFromFriction(*thread_, lookup::FrictionCoefficient(kCoatings[index]));
    {
        const QSignalBlocker quiet(nutFactor_);
        nutFactor_->setValue(choices_.nutFactor);
    }
    showTorque();
}

void JointDialog::copyJoint() const {
    const std::vector<lookup::JointLine> lines = lookup::JointLines(row_, joint_, choices_);
    auto* data = new QMimeData;
    data->setText(ToQString(Heading(row_) + "\n" + lookup::JointText(lines)));
    data->setHtml(QStringLiteral("<p>%1</p>\n").arg(ToQString(Heading(row_)).toHtmlEscaped()) + Html(lines));
    QApplication::clipboard()->setMimeData(data);
}

void ShowJointDialog(QWidget& window, const lookup::JointSource& source, std::size_t page,
                     JointDialog::RowOfPage rowOfPage) {
    JointDialog* dialog = OpenJointDialog(window);
    if (dialog) {
        dialog->followPage(page, std::move(rowOfPage));
    } else {
        dialog = new JointDialog(window, source, page, std::move(rowOfPage));
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
}

JointDialog* OpenJointDialog(QWidget& window) {
    // A closed dialog lingers, hidden, until it is deleted.
    JointDialog* dialog = window.findChild<JointDialog*>(QStringLiteral("jointDialog"), Qt::FindDirectChildrenOnly);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

lookup::JointSheet JointSheetFor(QWidget& window, const lookup::JointSource& source, std::size_t page,
                                 const lookup::FoundRow& row) {
    const lookup::Joint joint = lookup::LookupJoint(source, row.flangeClass, row.nps);
    const JointDialog* dialog = OpenJointDialog(window);
    if (dialog && dialog->page() == page && SameRow(dialog->row(), row)) {
        return lookup::JointSheetOf(row, joint, dialog->choices(), true);
    }
    const std::optional<lookup::BoltThread> thread = lookup::ThreadOf(row);
    const lookup::JointChoices defaults = thread ? lookup::DefaultJointChoices(*thread) : lookup::JointChoices{};
    return lookup::JointSheetOf(row, joint, defaults, false);
}

}  // namespace ui
