#include "ui/table_browser.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "data/column_names.h"
#include "data/number_text.h"
#include "lookup/identification.h"
#include "ui/flange_table_model.h"
#include "ui/flange_table_proxy.h"
#include "ui/show_row_on_page.h"

namespace ui {

namespace {

constexpr double kDefaultToleranceMm = 2;
constexpr double kLargestToleranceMm = 50;
constexpr int kPreferredHeight = 640;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// An editable list of the designations of a rating or a size: empty for every row, then the texts of each
// designation column as the table stores them, the column kept with each item.
QComboBox* DesignationList(const char* name, const lookup::FlangeTable& table,
                           std::span<const std::string_view> columns, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumContentsLength(7);
    list->lineEdit()->setPlaceholderText("全部 all");
    list->addItem(QString());
    for (std::string_view column : columns) {
        if (list->count() > 1) {
            list->insertSeparator(list->count());
        }
        for (const std::string& text : lookup::DistinctTexts(table, column)) {
            list->addItem(QString::fromStdString(text), Text(column));
        }
    }
    return list;
}

// The measurement boxes take digits with one decimal point or comma; the count of bolt holes takes digits only.
QLineEdit* MeasurementBox(std::string_view column, QWidget* parent) {
    const db::Names& names = db::NameOfColumn(column);
    auto* box = new QLineEdit(parent);
    box->setObjectName("measured" + Text(db::ShortName(names)));
    box->setToolTip(QString::fromStdString(db::DescribeColumn(names)));
    const bool count = lookup::IsCount(column);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(count ? R"(\d{0,3})" : R"(\d{0,4}([.,]\d{0,2})?)"), box));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("00000.00") + 12);
    return box;
}

// The filter of a list's text. A text chosen from the list keeps its designation, as DN 20 is not NPS 20; a typed
// text may be any of them.
lookup::DesignationFilter FilterOf(const QComboBox& list, std::span<const std::string_view> columns) {
    lookup::DesignationFilter filter{list.currentText().toStdString()};
    const int item = list.currentIndex();
    const bool chosen = item > 0 && list.itemText(item) == list.currentText();
    for (std::string_view column : columns) {
        if (!chosen || list.itemData(item).toString() == Text(column)) {
            filter.columns.push_back(column);
        }
    }
    return filter;
}

}  // namespace

TableBrowser::TableBrowser(QWidget& window, lookup::FlangeTable table, const QString& problem)
    : QDialog(&window), window_(window), problem_(problem) {
    setObjectName("tableBrowser");
    setWindowTitle("数据表 Table — HG20615");
    model_ = new FlangeTableModel(std::move(table), this);
    proxy_ = new FlangeTableProxy(*model_, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildFilters());
    layout->addWidget(buildMeasurements());
    status_ = new QLabel(this);
    status_->setObjectName("tableStatus");
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);
    layout->addWidget(buildTableView(), 1);
    showStatus();
    fitTable();
    view_->setColumnHidden(FlangeTableModel::kDeviationColumn, true);
}

// Each column as wide as its heading and its widest text. Digits are of one width, so of the texts that differ
// only in their digits one is measured ("815.7" for "90.5"...), which keeps a table of many rows quick to open.
void TableBrowser::fitColumns() {
    const QFontMetrics metrics = view_->fontMetrics();
    const int margins = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 2;
    const lookup::FlangeTable& table = model_->table();
    const QHeaderView& header = *view_->horizontalHeader();
    for (int column = 0; column < proxy_->columnCount(); ++column) {
        int width = header.sectionSizeHint(column);
        if (column == FlangeTableModel::kDeviationColumn) {
            QFont bold = view_->font();
            bold.setBold(true);
            width = std::max(width, QFontMetrics(bold).horizontalAdvance("00.00") + margins);
        }
        std::set<std::string> shapes;
        for (std::size_t row = 0; column != FlangeTableModel::kDeviationColumn && row < table.rowCount(); ++row) {
            const std::string& text = table.cell(row, static_cast<std::size_t>(column - 1)).text;
            std::string shape = text;
            std::ranges::replace_if(
                shape, [](char c) { return c >= '1' && c <= '9'; }, '0');
            if (shapes.insert(std::move(shape)).second) {
                width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(text)) + margins);
            }
        }
        view_->setColumnWidth(column, width);
    }
}

// Wide enough for every column where the screen allows, so that no column hides behind the scroll bar.
void TableBrowser::fitTable() {
    // The deviation's column too, sized but not yet hidden.
    int tableWidth = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < proxy_->columnCount(); ++column) {
        tableWidth += view_->columnWidth(column);
    }
    const QMargins margins = layout()->contentsMargins();
    const int wanted = tableWidth + margins.left() + margins.right();
    const QRect screen = window_.screen()->availableGeometry();
    resize(std::min(wanted, screen.width() * 19 / 20), std::min(kPreferredHeight, screen.height() * 9 / 10));
}

QLayout* TableBrowser::buildFilters() {
    auto* row = new QHBoxLayout;
    filterRating_ = DesignationList("filterRating", model_->table(), lookup::kRatingColumns, this);
    filterSize_ = DesignationList("filterSize", model_->table(), lookup::kSizeColumns, this);
    for (auto [list, columns] :
         {std::pair{filterRating_, lookup::kRatingColumns}, std::pair{filterSize_, lookup::kSizeColumns}}) {
        const db::Names& metric = db::NameOfColumn(columns[0]);
        const db::Names& imperial = db::NameOfColumn(columns[1]);
        auto* label = new QLabel(Text(metric.symbol) + " / " + Text(imperial.symbol), this);
        label->setBuddy(list);
        list->setToolTip(QString::fromStdString(db::DescribeDesignations(metric, imperial)));
        label->setToolTip(list->toolTip());
        row->addWidget(label);
        row->addWidget(list);
        row->addSpacing(12);
        // A pick of an item whose text is shown already, such as NPS 20 after DN 20, changes only the index.
        connect(list, &QComboBox::editTextChanged, this, &TableBrowser::browse);
        connect(list, &QComboBox::currentIndexChanged, this, &TableBrowser::browse);
    }
    row->addStretch(1);

    row->addWidget(new QLabel("双击显示于 Show on", this));
    showOnFlange_ =
        new QRadioButton(QString::fromStdString(db::BothNames(db::NameOf(db::Subject::WeldNeckFlange))), this);
    showOnFlange_->setObjectName("showOnFlange");
    showOnBlind_ = new QRadioButton(QString::fromStdString(db::BothNames(db::NameOf(db::Subject::BlindFlange))), this);
    showOnBlind_->setObjectName("showOnBlind");
    (PageInFront(window_) == LookupPage::Flange ? showOnFlange_ : showOnBlind_)->setChecked(true);
    row->addWidget(showOnFlange_);
    row->addWidget(showOnBlind_);
    return row;
}

QWidget* TableBrowser::buildMeasurements() {
    auto* group = new QGroupBox("按实测尺寸识别 Identify from measurements", this);
    auto* row = new QHBoxLayout(group);
    for (std::size_t i = 0; i < lookup::kMeasuredColumns.size(); ++i) {
        measured_[i] = MeasurementBox(lookup::kMeasuredColumns[i], group);
        auto* label = new QLabel(Text(db::ShortName(db::NameOfColumn(lookup::kMeasuredColumns[i]))), group);
        label->setBuddy(measured_[i]);
        label->setToolTip(measured_[i]->toolTip());
        row->addWidget(label);
        row->addWidget(measured_[i]);
        row->addSpacing(8);
        connect(measured_[i], &QLineEdit::textChanged, this, &TableBrowser::browse);
    }
    auto* toleranceLabel = new QLabel("允差 Tolerance ±", group);
    tolerance_ = new QDoubleSpinBox(group);
    tolerance_->setObjectName("measuredTolerance");
    tolerance_->setRange(0, kLargestToleranceMm);
    tolerance_->setDecimals(1);
    tolerance_->setSingleStep(0.5);
    tolerance_->setSuffix(" mm");
    tolerance_->setValue(kDefaultToleranceMm);
    toleranceLabel->setBuddy(tolerance_);
    row->addWidget(toleranceLabel);
    row->addWidget(tolerance_);
    row->addStretch(1);
    connect(tolerance_, &QDoubleSpinBox::valueChanged, this, &TableBrowser::browse);
    return group;
}

QWidget* TableBrowser::buildTableView() {
    view_ = new QTableView(this);
    view_->setObjectName("tableView");
    view_->setModel(proxy_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // The table's own order until a heading is clicked.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);
    fitColumns();
    connect(view_, &QAbstractItemView::activated, this, &TableBrowser::showRow);
    return view_;
}

lookup::Measurements TableBrowser::measurements() const {
    lookup::Measurements measurements;
    measurements.toleranceMm = tolerance_->value();
    for (std::size_t i = 0; i < measured_.size(); ++i) {
        // A decimal comma is read as a point; a text that is not yet a number ("." alone) counts as not measured.
        const std::string text = measured_[i]->text().replace(',', '.').toStdString();
        if (const auto value = db::ParseNumber(text)) {
            measurements.measured.push_back({lookup::kMeasuredColumns[i], *value});
        }
    }
    return measurements;
}

void TableBrowser::browse() {
    lookup::BrowseChoice choice{FilterOf(*filterRating_, lookup::kRatingColumns),
                                FilterOf(*filterSize_, lookup::kSizeColumns), measurements()};
    // A pick from a list raises two signals, and a list settles on the item of a typed text when it loses the
    // focus: the view is filtered again only when the choice has changed.
    if (choice == choice_) {
        return;
    }
    choice_ = std::move(choice);
    model_->browse(choice_);
    proxy_->invalidate();
    followIdentification(model_->browsed().identifying);
    showStatus();
}

// While identifying, the deviation is shown and the rows are in its order, closest first.
void TableBrowser::followIdentification(bool identifying) {
    if (identifying == identifying_) {
        return;
    }
    identifying_ = identifying;
    QHeaderView& header = *view_->horizontalHeader();
    view_->setColumnHidden(FlangeTableModel::kDeviationColumn, !identifying);
    if (identifying) {
        sortColumnBefore_ = header.sortIndicatorSection();
        sortOrderBefore_ = header.sortIndicatorOrder();
        view_->sortByColumn(FlangeTableModel::kDeviationColumn, Qt::AscendingOrder);
    } else if (header.sortIndicatorSection() == FlangeTableModel::kDeviationColumn) {
        view_->sortByColumn(sortColumnBefore_, sortOrderBefore_);
    }
}

void TableBrowser::showStatus() {
    const lookup::BrowsedRows& browsed = model_->browsed();
    const auto shown = static_cast<qulonglong>(browsed.shownCount);
    const auto all = static_cast<qulonglong>(model_->rowCount());
    QString text;
    if (!problem_.isEmpty()) {
        text = "数据表无法读取 The table could not be read: " + problem_;
    } else if (browsed.identifying && shown == 0) {
        text = QString("没有找到 Nothing found: no flange fits the measurements within ±%1 mm")
                   .arg(tolerance_->value(), 0, 'g');
    } else if (shown == 0) {
        text = "没有找到 Nothing found: no row has this rating and size";
    } else if (browsed.identifying) {
        text = QString("%1 个匹配 %1 of %2 rows fit within ±%3 mm, closest first")
                   .arg(shown)
                   .arg(all)
                   .arg(tolerance_->value(), 0, 'g');
    } else {
        text = QString("%1 / %2 行 rows").arg(shown).arg(all);
    }
    status_->setText(text);
    if (status_->font().bold() != (shown == 0)) {
        QFont font = status_->font();
        font.setBold(shown == 0);
        status_->setFont(font);
    }
}

void TableBrowser::showRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const int row = proxy_->mapToSource(index).row();
    ShowRowOnPage(window_, showOnFlange_->isChecked() ? LookupPage::Flange : LookupPage::Blind, model_->table(),
                  static_cast<std::size_t>(row));
}

}  // namespace ui
