#include "ui/table_browser.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <set>

#include "data/db_error.h"
#include "data/number_text.h"
#include "data/short_message.h"
#include "data/wqcon_ado.h"
#include "lookup/cell_marks.h"
#include "lookup/designation_reading.h"
#include "lookup/identification.h"
#include "lookup/row_keys.h"
#include "lookup/row_types.h"
#include "lookup/table_csv.h"
#include "ui/beside_window.h"
#include "ui/copied_rows.h"
#include "ui/dialog_message_box.h"
#include "ui/flange_table_model.h"
#include "ui/flange_table_proxy.h"
#include "ui/output_problem.h"
#include "ui/page_widgets.h"
#include "ui/qt_text.h"
#include "ui/sheet_save_dialog.h"
#include "ui/show_row_on_page.h"
#include "ui/whole_file.h"

namespace ui {

namespace {

constexpr double kDefaultToleranceMm = 2;
constexpr double kLargestToleranceMm = 50;
constexpr int kPreferredHeight = 640;

// The forms each filter reads, for its tooltip.
const QString kRatingForms = QStringLiteral("5.0, 50, PN50, PN 50, Class 300, CL300, 300#, 300 lb");
const QString kSizeForms = QStringLiteral("2, 2\", NPS 2, 1-1/4, DN50, 50");

// An editable list of the designations of a rating or of a size: empty for every row, then each group of names,
// a separator between groups. The list never completes a typed text, which would read "6" as DN 65 or "3" as
// NPS 3/4: a text is read as it is typed.
QComboBox* DesignationList(const char* name, const std::vector<std::vector<std::string>>& groups, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumContentsLength(7);
    list->lineEdit()->setPlaceholderText(QStringLiteral("全部 all"));
    list->addItem(QString());
    for (const std::vector<std::string>& group : groups) {
        if (list->count() > 1 && !group.empty()) {
            list->insertSeparator(list->count());
        }
        for (const std::string& text : group) {
            list->addItem(ToQString(text));
        }
    }
    return list;
}

std::vector<std::string> SizeNames(const lookup::FlangeTable& table, std::string_view column) {
    std::vector<std::string> names;
    for (const std::string& size : lookup::DistinctTexts(table, column)) {
        names.push_back(lookup::KeyName(column, size));
    }
    return names;
}

// The width of a heading, its sort arrow and margins; QHeaderView's own hint leaves room for an arrow as wide as
// the heading is high, which widens a heading of three lines much. The text may be shown bold.
int HeadingWidth(const QHeaderView& header, const QString& heading) {
    const QStyle& style = *header.style();
    const int margin = style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int arrow = style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    QFont bold = header.font();
    bold.setBold(true);
    return QFontMetrics(bold).size(0, heading).width() + 3 * margin + arrow;
}

// The measurement boxes take digits with one decimal point or comma; the count of bolt holes takes digits only.
QLineEdit* MeasurementBox(std::string_view column, QWidget* parent) {
    const lookup::Names& names = lookup::NameOfColumn(column);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("measured") + ToQString(lookup::ShortName(names)));
    box->setToolTip(ToQString(lookup::DescribeColumn(names)));
    const bool count = lookup::IsCount(column);
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(count ? QStringLiteral(R"(\d{0,3})") : QStringLiteral(R"(\d{0,4}([.,]\d{0,2})?)")), box));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
    return box;
}

lookup::DesignationFilter FilterOf(const QComboBox& list, std::span<const std::string_view> columns) {
    return {list.currentText().toStdString(), {columns.begin(), columns.end()}};
}

// "“150”: PN 150 (15.0 MPa) or Class 150"
QString ReadingsNote(const QComboBox& list, const std::vector<std::string>& readings) {
    QStringList names;
    for (const std::string& reading : readings) {
        names << ToQString(reading);
    }
    return QStringLiteral("“") + list.currentText().trimmed() + QStringLiteral("”: ") +
           names.join(QStringLiteral(" or "));
}

}  // namespace

TableBrowser::TableBrowser(QWidget& window, const WindowPages& pages, OtherPages otherPages,
                           const db::WqconAdo& data, lookup::FlangeTable table, const QString& problem)
    : QDialog(&window),
      window_(window),
      pages_(pages),
      otherPages_(std::move(otherPages)),
      data_(data),
      problem_(problem) {
    setObjectName("tableBrowser");
    setWindowTitle(QStringLiteral("数据表 Table — HG20615"));
    // A window of its own beside the main one, with its own buttons to maximise it, and never held above the
    // main window, where it would hide a row shown on a page.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    model_ = new FlangeTableModel(std::move(table), this);
    proxy_ = new FlangeTableProxy(*model_, this);
    exportAction_ = new QAction(QStringLiteral("导出 CSV…"), this);
    exportAction_->setObjectName("exportTableCsv");
    exportAction_->setToolTip(QStringLiteral("导出 CSV — the rows shown, in their order, as a CSV file (Ctrl+S)"));
    exportAction_->setShortcut(QKeySequence::Save);
    connect(exportAction_, &QAction::triggered, this, &TableBrowser::exportCsv);
    addAction(exportAction_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildFilters());
    layout->addLayout(buildShowOn());
    layout->addWidget(buildMeasurements());
    status_ = new QLabel(this);
    status_->setObjectName("tableStatus");
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    layout->addWidget(status_);
    layout->addWidget(buildTableView(), 1);
    showStatus();
    placeBesideWindow();
    view_->setColumnHidden(FlangeTableModel::kDeviationColumn, true);
    duplicateKeys_ = lookup::DuplicateKeysWarning(model_->table());
}

TableBrowser::~TableBrowser() {
    // QDialog hides itself as it goes; the list that loses the focus then may settle on the item of its text and
    // signal a change, which is no longer to reach this dialog.
    for (QComboBox* list : {filterType_, filterRating_, filterSize_}) {
        disconnect(list, nullptr, this, nullptr);
    }
}

void TableBrowser::setVisible(bool visible) {
    if (visible && !windowHandle()) {
        // Qt makes a window with a parent widget transient for that parent's window, which window managers keep
        // above it.
        create();
        windowHandle()->setTransientParent(nullptr);
    }
    QDialog::setVisible(visible);
}

void TableBrowser::warnOfDuplicateKeys() {
    if (duplicateKeys_.empty()) {
        return;
    }
    warn(duplicateKeys_);
}

void TableBrowser::warn(const std::string& text) {
    const db::ShortMessage message = db::Shorten(text);
    DialogMessageBox(*this).show(message.text, lookup::MessageIcon::Warning, windowTitle().toStdString(),
                                 message.details);
}

// Each column as wide as its heading and its widest text. Digits are of one width, so of the texts that differ
// only in their digits one is measured ("815.7" for "90.5"...), which keeps a table of many rows quick to open.
void TableBrowser::fitColumns() {
    const QFontMetrics metrics = view_->fontMetrics();
    const int margins = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 2;
    const lookup::FlangeTable& table = model_->table();
    const QHeaderView& header = *view_->horizontalHeader();
    for (int column = 0; column < proxy_->columnCount(); ++column) {
        int width = HeadingWidth(header, proxy_->headerData(column, Qt::Horizontal).toString());
        if (column == FlangeTableModel::kDeviationColumn) {
            QFont bold = view_->font();
            bold.setBold(true);
            width = std::max(width, QFontMetrics(bold).horizontalAdvance(QStringLiteral("00.00")) + margins);
        } else if (column == FlangeTableModel::kTypeColumn) {
            for (std::size_t type : lookup::DistinctTypes(table)) {
                width = std::max(width, metrics.horizontalAdvance(ToQString(lookup::TypeName(type))) + margins);
            }
        }
        std::set<std::string> shapes;
        for (std::size_t row = 0; column >= FlangeTableModel::kFirstTableColumn && row < table.rowCount(); ++row) {
            const auto tableColumn = static_cast<std::size_t>(column - FlangeTableModel::kFirstTableColumn);
            std::string text = table.cell(row, tableColumn).text;
            if (!text.empty() && table.markOf(row, tableColumn)) {
                text += lookup::kMarkSign;
            }
            std::string shape = text;
            std::ranges::replace_if(
                shape, [](char c) { return c >= '1' && c <= '9'; }, '0');
            if (shapes.insert(std::move(shape)).second) {
                width = std::max(width, metrics.horizontalAdvance(ToQString(text)) + margins);
            }
        }
        view_->setColumnWidth(column, width);
    }
}

// Wide enough for every column where the screen allows, so that no column hides behind the scroll bar; beside
// the main window where the screen has room for the dialog's smallest width there, else over as little of it as
// the screen allows.
void TableBrowser::placeBesideWindow() {
    // The deviation's column too, sized but not yet hidden.
    int tableWidth = 2 * view_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    for (int column = 0; column < proxy_->columnCount(); ++column) {
        tableWidth += view_->columnWidth(column);
    }
    const QMargins margins = layout()->contentsMargins();
    const QRect screen = window_.screen()->availableGeometry();
    const QRect main = window_.frameGeometry();
    // Before it is first shown the dialog has no frame of its own; the main window's is the same.
    const QSize frame = main.size() - window_.size();
    const QSize smallest = layout()->totalMinimumSize() + frame;
    const int room = RoomBeside(main, screen);
    int width = std::min(tableWidth + margins.left() + margins.right() + frame.width(), screen.width());
    if (room >= smallest.width()) {
        width = std::min(width, room);
    }
    const int height = std::min(kPreferredHeight + frame.height(), screen.height());
    const QRect placed = PlaceBeside(main, QSize(width, height), screen);
    resize(placed.size() - frame);
    move(placed.topLeft());
}

QLayout* TableBrowser::buildFilters() {
    auto* row = new QHBoxLayout;
    const lookup::FlangeTable& table = model_->table();
    // A filter's list beside its label, which shares its tooltip.
    const auto addFilter = [&](QComboBox* list, const QString& label, const QString& tooltip) {
        auto* name = new QLabel(label, this);
        name->setBuddy(list);
        list->setToolTip(tooltip);
        name->setToolTip(tooltip);
        row->addWidget(name);
        row->addWidget(list);
        row->addSpacing(12);
        connect(list, &QComboBox::editTextChanged, this, &TableBrowser::browse);
        connect(list, &QComboBox::currentIndexChanged, this, &TableBrowser::browse);
    };
    std::vector<std::string> types;
    QStringList codes;
    for (std::size_t type : lookup::DistinctTypes(table)) {
        types.push_back(lookup::TypeName(type));
        codes << ToQString(lookup::TypeCode(type));
    }
    filterType_ = DesignationList("filterType", {types}, this);
    const lookup::Names& type = lookup::NameOf(lookup::Subject::Type);
    addFilter(filterType_, ToQString(lookup::BothNames(type)),
              ToQString(lookup::DescribeColumn(type)) + QStringLiteral("\n") + codes.join(QStringLiteral(", ")));
    filterRating_ = DesignationList("filterRating", {lookup::DistinctRatings(table)}, this);
    filterSize_ = DesignationList(
        "filterSize", {SizeNames(table, lookup::kSizeColumns[0]), SizeNames(table, lookup::kSizeColumns[1])}, this);
    for (auto [list, columns] :
         {std::pair{filterRating_, lookup::kRatingColumns}, std::pair{filterSize_, lookup::kSizeColumns}}) {
        const lookup::Names& metric = lookup::NameOfColumn(columns[0]);
        const lookup::Names& imperial = lookup::NameOfColumn(columns[1]);
        addFilter(list, ToQString(metric.symbol) + QStringLiteral(" / ") + ToQString(imperial.symbol),
                  ToQString(lookup::DescribeDesignations(metric, imperial)) + QStringLiteral("\n") +
                      (list == filterRating_ ? kRatingForms : kSizeForms));
    }
    row->addStretch(1);
    return row;
}

QLayout* TableBrowser::buildShowOn() {
    auto* row = new QHBoxLayout;
    auto* showOn = new QLabel(QStringLiteral("双击显示于 Show on"), this);
    showOn->setToolTip(QStringLiteral("A double-click shows a row of %1 on the page chosen here, a row of another "
                                      "type on its own page of the window of the other flanges")
                           .arg(ToQString(lookup::TypeCode(0))));
    row->addWidget(showOn);
    for (const PageWidgets& page : pages_.pages) {
        auto* option = new QRadioButton(ToQString(lookup::BothNames(lookup::NameOf(page.page.part))), this);
        // Named after the page's drawing: showOnFlange, showOnBlind.
        option->setObjectName(QStringLiteral("showOn") + ToQString(page.page.drawing));
        showOn_.push_back(option);
        row->addWidget(option);
    }
    const std::size_t front = pages_.inFront();
    if (!showOn_.empty()) {
        showOn_[front < showOn_.size() ? front : 0]->setChecked(true);
    }
    row->addStretch(1);
    auto* exportButton = new QToolButton(this);
    exportButton->setDefaultAction(exportAction_);
    row->addWidget(exportButton);
    return row;
}

QWidget* TableBrowser::buildMeasurements() {
    auto* group = new QGroupBox(QStringLiteral("按实测尺寸识别 Identify from measurements"), this);
    auto* row = new QHBoxLayout(group);
    for (std::size_t i = 0; i < lookup::kMeasuredColumns.size(); ++i) {
        measured_[i] = MeasurementBox(lookup::kMeasuredColumns[i], group);
        auto* label =
            new QLabel(ToQString(lookup::ShortName(lookup::NameOfColumn(lookup::kMeasuredColumns[i]))), group);
        label->setBuddy(measured_[i]);
        label->setToolTip(measured_[i]->toolTip());
        row->addWidget(label);
        row->addWidget(measured_[i]);
        row->addSpacing(8);
        connect(measured_[i], &QLineEdit::textChanged, this, &TableBrowser::browse);
    }
    auto* toleranceLabel = new QLabel(QStringLiteral("允差 Tolerance ±"), group);
    tolerance_ = new QDoubleSpinBox(group);
    tolerance_->setObjectName("measuredTolerance");
    tolerance_->setRange(0, kLargestToleranceMm);
    tolerance_->setDecimals(1);
    tolerance_->setSingleStep(0.5);
    tolerance_->setSuffix(QStringLiteral(" mm"));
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
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // The table's own order until a heading is clicked.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);
    fitColumns();
    connect(view_, &QAbstractItemView::activated, this, &TableBrowser::showRow);
    // Ctrl+C copies the selected rows whole, not the current cell as the view would.
    auto* copy = new QAction(QStringLiteral("复制所选行 Copy rows"), view_);
    copy->setObjectName("copyRows");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &TableBrowser::copyRows);
    view_->addAction(copy);
    view_->addAction(exportAction_);
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    return view_;
}

lookup::Measurements TableBrowser::measurements() const {
    lookup::Measurements measurements;
    measurements.toleranceMm = tolerance_->value();
    for (std::size_t i = 0; i < measured_.size(); ++i) {
        // A decimal comma is read as a point; a text that is not yet a number ("." alone) counts as not measured.
        const std::string text = measured_[i]->text().replace(u',', u'.').toStdString();
        if (const auto value = db::ParseNumber(text)) {
            measurements.measured.push_back({lookup::kMeasuredColumns[i], *value});
        }
    }
    return measurements;
}

void TableBrowser::browse() {
    lookup::BrowseChoice choice{FilterOf(*filterRating_, lookup::kRatingColumns),
                                FilterOf(*filterSize_, lookup::kSizeColumns), measurements(),
                                filterType_->currentText().toStdString()};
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
    QStringList unread;
    if (browsed.typeNamesNothing) {
        unread << QStringLiteral("no type of the table is “") + filterType_->currentText().trimmed() +
                      QStringLiteral("”");
    }
    if (browsed.rating.namesNothing) {
        unread << QStringLiteral("no rating of the table is “") + filterRating_->currentText().trimmed() +
                      QStringLiteral("”");
    }
    if (browsed.size.namesNothing) {
        unread << QStringLiteral("no size of the table is “") + filterSize_->currentText().trimmed() +
                      QStringLiteral("”");
    }
    QString text;
    if (!problem_.isEmpty()) {
        text = QStringLiteral("数据表无法读取 The table could not be read: ") + problem_;
    } else if (!unread.isEmpty()) {
        text = QStringLiteral("没有找到 Nothing found: ") + unread.join(QStringLiteral("; "));
    } else if (browsed.identifying && shown == 0) {
        text = QStringLiteral("没有找到 Nothing found: no flange fits the measurements within ±%1 mm")
                   .arg(tolerance_->value(), 0, 'g');
    } else if (shown == 0) {
        text = QStringLiteral("没有找到 Nothing found: no row has this rating and size");
    } else if (browsed.identifying) {
        text = QStringLiteral("%1 个匹配 %1 of %2 rows fit within ±%3 mm, closest first")
                   .arg(shown)
                   .arg(all)
                   .arg(tolerance_->value(), 0, 'g');
    } else {
        text = QStringLiteral("%1 / %2 行 rows").arg(shown).arg(all);
    }
    for (auto [list, readings] :
         {std::pair{filterRating_, &browsed.rating.readings}, std::pair{filterSize_, &browsed.size.readings}}) {
        if (!readings->empty() && problem_.isEmpty()) {
            text += QStringLiteral(" — ") + ReadingsNote(*list, *readings);
        }
    }
    if (!model_->table().unread().empty()) {
        QStringList unreadTables;
        for (const std::string& table : model_->table().unread()) {
            unreadTables << ToQString(table);
        }
        text += QStringLiteral(" — 未能读取 Not read: ") + unreadTables.join(QStringLiteral("; "));
    }
    status_->setText(text);
    if (status_->font().bold() != (shown == 0)) {
        QFont font = status_->font();
        font.setBold(shown == 0);
        status_->setFont(font);
    }
}

void TableBrowser::copyRows() {
    if (QMimeData* rows = CopiedRows(*view_, FlangeTableModel::kOneLineHeadingRole)) {
        QApplication::clipboard()->setMimeData(rows);
    }
}

void TableBrowser::exportCsv() {
    SheetSaveDialog dialog(*this, QStringLiteral("导出 CSV Export CSV"),
                           QDir(ProposalFolder()).filePath(QStringLiteral("HG20615-table.csv")), QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<std::size_t> rows;
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        rows.push_back(static_cast<std::size_t>(proxy_->mapToSource(proxy_->index(row, 0)).row()));
    }
    const std::string csv = lookup::TableCsv(model_->table(), model_->browsed(), rows);
    const QString file = dialog.file();
    if (const std::optional<QString> problem = ReplaceFileWith(file, QByteArray::fromStdString(csv))) {
        ShowCannotWrite(*this, file, *problem);
    }
}

void TableBrowser::showRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const auto row = static_cast<std::size_t>(proxy_->mapToSource(index).row());
    const WindowPages* windowPages = &pages_;
    const PageWidgets* page = nullptr;
    if (const std::size_t type = model_->table().type(row); type == 0) {
        const auto chosen = std::ranges::find_if(showOn_, &QRadioButton::isChecked);
        if (chosen == showOn_.end()) {
            return;
        }
        page = &pages_.pages[static_cast<std::size_t>(chosen - showOn_.begin())];
    } else {
        windowPages = &otherPages_();
        const std::string_view name = lookup::kRowTypes[type].front().name;
        const auto own = std::ranges::find_if(
            windowPages->pages, [name](const PageWidgets& widgets) { return widgets.page.name == name; });
        if (own == windowPages->pages.end()) {
            return;
        }
        page = &*own;
    }
    std::optional<std::string> problem;
    try {
        problem = lookup::WhyLookupMissesRow(data_.connection(), model_->table(), row, LooksUpInInches(*page));
    } catch (const db::Error& error) {
        problem = "页面无法查找 The page cannot look the row up: " + error.description();
    }
    if (problem) {
        warn(*problem);
        return;
    }
    ShowRowOnPage(*windowPages, *page, model_->table(), row);
    // The page is to be seen with the row, above this dialog where they overlap.
    page->pageWidget.window()->raise();
}

}  // namespace ui
