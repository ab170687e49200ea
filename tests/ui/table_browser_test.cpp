// The table browser through the real window and dialog, over the shipped table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "lookup/designation_reading.h"
#include "lookup/cell_marks.h"
#include "lookup/other_pages.h"
#include "lookup/page_description.h"
#include "lookup/row_types.h"
#include "tests/access/access_test_support.h"
#include "tests/ui/message_answerer.h"
#include "tests/ui/window_probe.h"
#include "tools/table_check/table_text.h"
#include "ui/flange_table_model.h"
#include "ui/page_switcher.h"
#include "ui/picture_view.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

using ui::FlangeTableModel;

constexpr const char* kMeasuredBoxes[] = {"measuredD", "measuredK", "measuredn", "measuredL", "measuredC"};

// Opens the browser as a user does, by its shortcut.
QDialog& OpenBrowser(OpenWindow& open) {
    QTest::keyClick(&open.window(), Qt::Key_T, Qt::ControlModifier);
    auto& browser = Named<QDialog>(open.window(), "tableBrowser");
    if (!QTest::qWaitForWindowExposed(&browser)) {
        throw std::runtime_error("the table browser did not open");
    }
    return browser;
}

QTableView& View(QDialog& browser) { return Named<QTableView>(browser, "tableView"); }

QString Status(QDialog& browser) { return Named<QLabel>(browser, "tableStatus").text(); }

// The view's column of a table column; "deviation" and "type" name the deviation's and the type's column.
int ViewColumn(std::string_view column) {
    return column == "deviation" ? FlangeTableModel::kDeviationColumn
           : column == "type"    ? FlangeTableModel::kTypeColumn
                                 : FlangeTableModel::columnOf(column);
}

// The texts of a column as the view shows them, top to bottom, or another role of its cells.
QStringList Shown(QDialog& browser, std::string_view column, int role = Qt::DisplayRole) {
    const QAbstractItemModel& model = *View(browser).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, ViewColumn(column)).data(role).toString();
    }
    return texts;
}

// Each shown row as "Class NPS", with its deviation when identifying, after its type's code when asked.
QStringList ShownFlanges(QDialog& browser, bool withDeviation, bool withType = false) {
    const QStringList types = Shown(browser, "type");
    const QStringList classes = Shown(browser, "FLClass");
    const QStringList sizes = Shown(browser, "FLNPS");
    const QStringList deviations = Shown(browser, "deviation");
    QStringList flanges;
    for (qsizetype i = 0; i < classes.size(); ++i) {
        flanges << (withType ? types[i].section(u' ', 0, 0) + u" "_s : QString()) + classes[i] + u" "_s + sizes[i] +
                       (withDeviation ? u" "_s + deviations[i] : QString());
    }
    return flanges;
}

// Leaves the rows of HG20615's weld-neck and blind flanges alone in the view.
void ShowWeldNeckRowsOnly(OpenWindow& open) { open.type("filterType", u"WN"_s); }

QStringList WithoutRepeats(const QStringList& texts) {
    QStringList distinct;
    for (const QString& text : texts) {
        if (distinct.isEmpty() || distinct.back() != text) {
            distinct << text;
        }
    }
    return distinct;
}

// As the system delivers a double-click: a click, then the second press as a double-click, then its release.
void DoubleClick(QTableView& view, const QModelIndex& index) {
    view.scrollTo(index);
    const QPoint middle = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, middle);
}

void ClickHeading(QDialog& browser, std::string_view column) {
    QTableView& view = View(browser);
    const int section = ViewColumn(column);
    view.scrollTo(view.model()->index(0, section));
    QHeaderView& header = *view.horizontalHeader();
    const QPoint middle(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
}

// Picks the item of that key of a designation column from a filter's list, named as "DN 20" or "NPS 20".
void ChooseItem(QDialog& browser, const char* list, const QString& text, const char* column) {
    auto& combo = Named<QComboBox>(browser, list);
    const int item = combo.findText(QString::fromStdString(lookup::KeyName(column, text.toStdString())));
    if (item < 0) {
        throw std::runtime_error("no item " + text.toStdString() + " of " + column + " in " + list);
    }
    combo.setCurrentIndex(item);
}

void TypeInto(QLineEdit& box, const QString& text) {
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

// Types the measurements into their boxes, emptying the others, and sets the tolerance.
void Measure(QDialog& browser, const std::map<std::string, QString>& measured, double tolerance) {
    Named<QDoubleSpinBox>(browser, "measuredTolerance").setValue(tolerance);
    for (const char* box : kMeasuredBoxes) {
        const auto value = measured.find(box);
        TypeInto(Named<QLineEdit>(browser, box), value == measured.end() ? QString() : value->second);
    }
}

db::TableText ShippedRows() { return testing_support::ShippedTable(); }

// The shipped source of a type's table, its place in kRowTypes.
db::TableText ShippedRowsOfType(std::size_t type) {
    if (type == 0) {
        return ShippedRows();
    }
    std::ifstream in(std::string(HGFLANGE_ASSETS_FOLDER "/") + std::string(lookup::kRowTypes[type].front().table) +
                     ".csv");
    return db::ReadTableCsv(in);
}

// The shipped tables' cells as the browser shows them, HG20615's rows first, then each type's in the order of
// kRowTypes, each row under its type: the same text, or for a number the same value, a marked value with the
// mark's sign.
void ExpectEveryRowOfTheShippedTables(QDialog& browser, std::size_t types) {
    const QStringList typeNames = Shown(browser, "type");
    int first = 0;
    for (std::size_t type = 0; type < types; ++type) {
        const db::TableText shipped = ShippedRowsOfType(type);
        SCOPED_TRACE(lookup::kRowTypes[type].front().table);
        for (std::size_t c = 0; c < shipped.columns.size(); ++c) {
            SCOPED_TRACE(shipped.columns[c]);
            const QStringList shown = Shown(browser, shipped.columns[c]);
            const QStringList marks = Shown(browser, shipped.columns[c], Qt::ToolTipRole);
            for (std::size_t r = 0; r < shipped.rows.size(); ++r) {
                const auto place = first + static_cast<qsizetype>(r);
                ASSERT_LT(place, shown.size());
                EXPECT_EQ(typeNames[place].toStdString(), lookup::TypeName(type));
                const std::string& stored = shipped.rows[r][c];
                std::string text = shown[place].toStdString();
                if (!marks[place].isEmpty() && !stored.empty()) {
                    ASSERT_TRUE(text.ends_with(lookup::kMarkSign)) << "row " << r << ": " << text;
                    text.resize(text.size() - lookup::kMarkSign.size());
                }
                const auto number = db::ParseNumber(stored);
                if (number && text != stored) {
                    EXPECT_NEAR(db::ParseNumber(text).value_or(-1), *number, 0.0005) << "row " << r;
                } else {
                    EXPECT_EQ(text, stored) << "row " << r;
                }
            }
        }
        first += static_cast<int>(shipped.rows.size());
    }
    EXPECT_EQ(View(browser).model()->rowCount(), first);
}

TEST(TableBrowser, OpensByItsShortcutOverEveryRowUnderNamedHeadings) {
    OpenWindow open(OpenWindow::Database::Shipped);
    wqmain2& window = open.window();
    QDialog& browser = OpenBrowser(open);
    EXPECT_FALSE(browser.isModal());
    EXPECT_NE(qobject_cast<QSortFilterProxyModel*>(View(browser).model()), nullptr);
    ExpectEveryRowOfTheShippedTables(browser, lookup::kRowTypes.size());
    const int rows = View(browser).model()->rowCount();
    EXPECT_EQ(Status(browser), u"%1 / %1 行 rows"_s.arg(rows));

    const QAbstractItemModel& model = *View(browser).model();
    const auto heading = [&](const char* column, int role) {
        return model.headerData(ViewColumn(column), Qt::Horizontal, role).toString();
    };
    // Symbol (or Chinese name), English name in short lines, unit.
    const std::vector<std::pair<const char*, QString>> headings = {
        {"FLPN", u"PN\nnominal pressure\nMPa"_s},
        {"FLClass", u"Class\npressure class\n"_s},
        {"FLDN", u"DN\nnominal size\n"_s},
        {"FLNPS", u"NPS\nnominal pipe\nsize\nin"_s},
        {"FLD", u"D\noutside diameter\nmm"_s},
        {"FLn", u"n\nnumber of bolt\nholes\n"_s},
        {"LZRWT", u"螺柱重量\nweight of one\nstud bolt\nkg"_s},
        {"type", u"型式\ntype\n"_s},
        {"HubN", u"N\nhub diameter\nmm"_s},
        {"Bore", u"B\nbore\nmm"_s}};
    for (const auto& [column, text] : headings) {
        EXPECT_EQ(heading(column, Qt::DisplayRole), text) << column;
    }
    EXPECT_EQ(heading("FLK", Qt::ToolTipRole), u"K — 螺栓孔中心圆直径 — bolt-circle diameter (mm)"_s);
    EXPECT_TRUE(View(browser).isColumnHidden(FlangeTableModel::kDeviationColumn));

    // One browser at a time: the shortcut again brings the open one forward.
    EXPECT_EQ(&OpenBrowser(open), &browser);
    EXPECT_EQ(window.findChildren<QDialog*>(u"tableBrowser"_s).size(), 1);
    EXPECT_TRUE(open.messages().empty());
}

TEST(TableBrowser, SortsAColumnByValueOnAClickOfItsHeading) {
    struct SortCase {
        const char* column;
        QStringList ascending;
    };
    const SortCase cases[] = {
        {"FLDN",
         {u"15"_s, u"20"_s, u"25"_s, u"32"_s, u"40"_s, u"50"_s, u"65"_s, u"80"_s, u"100"_s, u"125"_s, u"150"_s,
          u"200"_s, u"250"_s, u"300"_s, u"350"_s, u"400"_s, u"450"_s, u"500"_s, u"600"_s}},
        {"FLNPS",
         {u"1/2"_s, u"3/4"_s, u"1"_s, u"1-1/4"_s, u"1-1/2"_s, u"2"_s, u"2-1/2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s,
          u"8"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"24"_s}},
        {"FLth",
         {u"1/2"_s, u"5/8"_s, u"3/4"_s, u"7/8"_s, u"1"_s, u"1-1/8"_s, u"1-1/4"_s, u"1-3/8"_s, u"1-1/2"_s, u"1-5/8"_s,
          u"1-3/4"_s, u"1-7/8"_s, u"2"_s, u"2-1/4"_s, u"2-1/2"_s, u"2-3/4"_s, u"3"_s, u"3-1/2"_s}},
        {"FLPN", {u"2.0"_s, u"5.0"_s, u"11.0"_s, u"15.0"_s, u"26.0"_s, u"42.0"_s}},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    ShowWeldNeckRowsOnly(open);
    for (const SortCase& sort : cases) {
        SCOPED_TRACE(sort.column);
        ClickHeading(browser, sort.column);
        EXPECT_EQ(WithoutRepeats(Shown(browser, sort.column)), sort.ascending);
        ClickHeading(browser, sort.column);
        QStringList descending = sort.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(WithoutRepeats(Shown(browser, sort.column)), descending);
    }
    ClickHeading(browser, "FLD");
    std::vector<double> diameters;
    for (const QString& text : Shown(browser, "FLD")) {
        diameters.push_back(text.toDouble());
    }
    EXPECT_TRUE(std::ranges::is_sorted(diameters));
    EXPECT_EQ(diameters.size(), 109u);
}

struct FilterCase {
    const char* name;
    // A rating typed; a size chosen from the list with its designation column, or typed when the column is null.
    const char* typedRating;
    const char* size;
    const char* sizeColumn;
    QStringList flanges;  // "Class NPS", in table order
};

TEST(TableBrowser, FiltersByRatingAndSizeInEitherDesignation) {
    const FilterCase cases[] = {
        {"a DN alone: that size in every class",
         "",
         "50",
         "FLDN",
         {u"150 2"_s, u"300 2"_s, u"600 2"_s, u"900 2"_s, u"1500 2"_s, u"2500 2"_s}},
        {"DN 20 is NPS 3/4",
         "",
         "20",
         "FLDN",
         {u"150 3/4"_s, u"300 3/4"_s, u"600 3/4"_s, u"900 3/4"_s, u"1500 3/4"_s, u"2500 3/4"_s}},
        {"NPS 20, which Class 2500 lacks",
         "",
         "20",
         "FLNPS",
         {u"150 20"_s, u"300 20"_s, u"600 20"_s, u"900 20"_s, u"1500 20"_s}},
        {"an NPS typed",
         "",
         "1-1/4",
         nullptr,
         {u"150 1-1/4"_s, u"300 1-1/4"_s, u"600 1-1/4"_s, u"900 1-1/4"_s, u"1500 1-1/4"_s, u"2500 1-1/4"_s}},
        {"a PN typed in MPa, and an NPS", "5", "4", "FLNPS", {u"300 4"_s}},
        {"a class typed and a DN", "1500", "100", "FLDN", {u"1500 4"_s}},
        {"a size the class lacks", "2500", "500", "FLDN", {}},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    ShowWeldNeckRowsOnly(open);
    for (const FilterCase& filter : cases) {
        SCOPED_TRACE(filter.name);
        open.type("filterRating", QString::fromUtf8(filter.typedRating));
        if (filter.sizeColumn) {
            ChooseItem(browser, "filterSize", QString::fromUtf8(filter.size), filter.sizeColumn);
        } else {
            open.type("filterSize", QString::fromUtf8(filter.size));
        }
        EXPECT_EQ(ShownFlanges(browser, false), filter.flanges);
        EXPECT_EQ(Status(browser).startsWith(u"没有找到"_s), filter.flanges.isEmpty()) << Status(browser).toStdString();
    }
    open.type("filterRating", u""_s);
    open.type("filterSize", u""_s);
    EXPECT_EQ(View(browser).model()->rowCount(), 109);
}

struct FormCase {
    const char* rating;
    const char* size;
    QStringList flanges;  // "Class NPS", in table order
    // What the status line says beside the count, or instead of it when nothing is found.
    const char* note;
};

// Every form an engineer writes a rating or a size in, typed key by key: the text stays as typed (never completed
// to a neighbouring item) and is read as that designation.
TEST(TableBrowser, ReadsTheFormsOfARatingAndASizeAsTyped) {
    const QStringList class300Nps2 = {u"300 2"_s};
    const FormCase cases[] = {
        {"5.0", "2", class300Nps2, nullptr},
        {"50", "2\"", class300Nps2, nullptr},
        {"PN50", "NPS 2", class300Nps2, nullptr},
        {"PN 50", "DN50", class300Nps2, nullptr},
        {"Class 300", "50", class300Nps2, nullptr},
        {"CL300", "DN 50", class300Nps2, nullptr},
        {"300#", "2 in", class300Nps2, nullptr},
        {"300 lb", "nps2", class300Nps2, nullptr},
        {"5.0 MPa", "NPS 2", class300Nps2, nullptr},
        // An item's own name, typed.
        {"PN 50 (5.0 MPa) / Class 300", "DN 50", class300Nps2, nullptr},
        // "6" is NPS 6, never DN 65; "3" is NPS 3, never 3/4.
        {"cl 600", "6", {u"600 6"_s}, nullptr},
        {"Class 150", "3", {u"150 3"_s}, nullptr},
        {"150", "2", {u"150 2"_s, u"900 2"_s}, "“150”: PN 150 (15.0 MPa) or Class 150"},
        {"2500", "20", {u"2500 3/4"_s}, "“20”: DN 20 or NPS 20"},
        {"PN 51", "", {}, "没有找到 Nothing found: no rating of the table is “PN 51”"},
        {"Class 300", "DN 51", {}, "没有找到 Nothing found: no size of the table is “DN 51”"},
        {"PN 50 lb", "2", {}, "no rating of the table is “PN 50 lb”"},
        {"Class 2500", "NPS 20", {}, "没有找到 Nothing found: no row has this rating and size"},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    ShowWeldNeckRowsOnly(open);
    for (const FormCase& form : cases) {
        SCOPED_TRACE(std::string(form.rating) + " | " + form.size);
        open.type("filterRating", QString::fromUtf8(form.rating));
        open.type("filterSize", QString::fromUtf8(form.size));
        EXPECT_EQ(Named<QComboBox>(browser, "filterRating").currentText(), QString::fromUtf8(form.rating));
        EXPECT_EQ(Named<QComboBox>(browser, "filterSize").currentText(), QString::fromUtf8(form.size));
        EXPECT_EQ(ShownFlanges(browser, false), form.flanges);
        const QString status = Status(browser);
        EXPECT_EQ(status.startsWith(u"没有找到"_s), form.flanges.isEmpty()) << status.toStdString();
        if (form.note) {
            EXPECT_TRUE(status.contains(QString::fromUtf8(form.note))) << status.toStdString();
        } else {
            EXPECT_FALSE(status.contains(u"—"_s)) << status.toStdString();
        }
    }
    EXPECT_TRUE(open.messages().empty());
}

// Ctrl-clicks a row of the view, adding it to the selection.
void AddToSelection(QTableView& view, int row) {
    const QModelIndex index = view.model()->index(row, FlangeTableModel::columnOf("FLD"));
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, view.visualRect(index).center());
}

// The cells of the first table of an HTML text, row by row.
std::vector<QStringList> HtmlTableCells(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    std::vector<QStringList> cells;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int row = 0; row < table->rows(); ++row) {
                QStringList line;
                for (int column = 0; column < table->columns(); ++column) {
                    line << table->cellAt(row, column).firstCursorPosition().block().text();
                }
                cells.push_back(line);
            }
            break;
        }
    }
    return cells;
}

TEST(TableBrowser, CopiesTheSelectedRowsWholeAsTextAndAsATable) {
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    open.type("filterRating", u"Class 600"_s);
    ClickHeading(browser, "FLD");
    ClickHeading(browser, "FLD");
    QTableView& view = View(browser);
    view.setFocus(Qt::OtherFocusReason);
    // Three rows picked out of order; they are copied in the view's order, largest D first.
    for (int row : {4, 0, 2}) {
        AddToSelection(view, row);
    }
    QApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);

    const QMimeData& copied = *QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied.hasText());
    ASSERT_TRUE(copied.hasHtml());
    std::vector<QStringList> expected;
    QStringList headings;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (!view.isColumnHidden(column)) {
            headings << view.model()->headerData(column, Qt::Horizontal).toString().replace(u'\n', u' ').trimmed();
        }
    }
    expected.push_back(headings);
    for (int row : {0, 2, 4}) {
        QStringList values;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            if (!view.isColumnHidden(column)) {
                values << view.model()->index(row, column).data().toString();
            }
        }
        expected.push_back(values);
    }
    ASSERT_EQ(headings.size(), view.model()->columnCount() - 1);

    std::vector<QStringList> text;
    for (const QString& line : copied.text().split(u'\n', Qt::SkipEmptyParts)) {
        text.push_back(line.split(u'\t'));
    }
    ASSERT_EQ(text.size(), expected.size());
    // The text's headings are on one line, the unit in parentheses: "D outside diameter (mm)".
    EXPECT_EQ(text[0][FlangeTableModel::columnOf("FLD") - 1], u"D outside diameter (mm)"_s);
    EXPECT_EQ(text[0][FlangeTableModel::columnOf("LZRWT") - 1], u"螺柱重量 weight of one stud bolt (kg)"_s);
    for (std::size_t line = 1; line < expected.size(); ++line) {
        EXPECT_EQ(text[line], expected[line]) << "row " << line;
    }
    const std::vector<QStringList> html = HtmlTableCells(copied.html());
    ASSERT_EQ(html.size(), expected.size());
    EXPECT_EQ(html[0], text[0]);
    for (std::size_t line = 1; line < expected.size(); ++line) {
        EXPECT_EQ(html[line], expected[line]) << "row " << line;
    }
    EXPECT_EQ(expected[1][FlangeTableModel::columnOf("FLClass") - 1], u"600"_s);
    EXPECT_TRUE(open.messages().empty());
}

struct IdentifyCase {
    const char* name;
    std::map<std::string, QString> measured;
    double tolerance;
    QStringList flanges;  // "Class NPS deviation", closest first
};

// Published dimensions of B16.5 flanges, which HG20615 adopts; the bolt hole is the bolt's diameter plus 1/8 in.
TEST(TableBrowser, IdentifiesRealFlangesFromTheirMeasurementsClosestFirst) {
    const IdentifyCase cases[] = {
        {"Class 150 NPS 4",
         {{"measuredD", u"230"_s}, {"measuredK", u"190.5"_s}, {"measuredn", u"8"_s}, {"measuredL", u"19.1"_s}},
         2,
         {u"150 4 0"_s}},
        {"Class 600 NPS 4",
         {{"measuredD", u"275"_s}, {"measuredK", u"215.9"_s}, {"measuredn", u"8"_s}, {"measuredL", u"25.4"_s}},
         2,
         {u"600 4 0"_s}},
        {"Class 2500 NPS 6 without the holes' size",
         {{"measuredD", u"485"_s}, {"measuredK", u"368.3"_s}, {"measuredn", u"8"_s}},
         2,
         {u"2500 6 0"_s}},
        {"NPS 1/2 of Classes 300 and 600 share D K n L",
         {{"measuredD", u"95"_s}, {"measuredK", u"66.7"_s}, {"measuredn", u"4"_s}, {"measuredL", u"15.9"_s}},
         2,
         {u"300 1/2 0"_s, u"600 1/2 0"_s}},
        {"the thickness tells them apart",
         {{"measuredD", u"95"_s}, {"measuredK", u"66.7"_s}, {"measuredn", u"4"_s}, {"measuredC", u"14.3"_s}},
         1,
         {u"600 1/2 0"_s}},
        {"Class 900 NPS 1/2 carries the dimensions of Class 1500",
         {{"measuredD", u"120"_s}, {"measuredK", u"82,6"_s}, {"measuredn", u"4"_s}, {"measuredL", u"22.2"_s}},
         2,
         {u"900 1/2 0"_s, u"1500 1/2 0"_s}},
        {"Class 300 NPS 6 measured with a tape",
         {{"measuredD", u"321.5"_s}, {"measuredK", u"269"_s}, {"measuredn", u"12"_s}, {"measuredL", u"22.5"_s}},
         2,
         {u"300 6 1.5"_s}},
        {"the same within 1 mm", {{"measuredD", u"321.5"_s}, {"measuredK", u"269"_s}, {"measuredn", u"12"_s}}, 1, {}},
        {"closest first",
         {{"measuredD", u"97"_s}, {"measuredK", u"67"_s}, {"measuredn", u"4"_s}},
         3,
         {u"300 1/2 2"_s, u"600 1/2 2"_s, u"150 3/4 3"_s}},
        {"a flange of no class", {{"measuredD", u"100"_s}, {"measuredK", u"50"_s}}, 2, {}},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    ShowWeldNeckRowsOnly(open);
    ClickHeading(browser, "FLDN");
    for (const IdentifyCase& identify : cases) {
        SCOPED_TRACE(identify.name);
        Measure(browser, identify.measured, identify.tolerance);
        EXPECT_EQ(ShownFlanges(browser, true), identify.flanges);
        EXPECT_FALSE(View(browser).isColumnHidden(FlangeTableModel::kDeviationColumn));
        EXPECT_EQ(Status(browser).startsWith(u"没有找到"_s), identify.flanges.isEmpty()) << Status(browser).toStdString();
    }

    // The number of holes alone: every row with 20, in table order.
    Measure(browser, {{"measuredn", u"20"_s}}, 2);
    QStringList twenty;
    const db::TableText shipped = ShippedRows();
    for (const auto& row : shipped.rows) {
        if (row[shipped.columnIndex("FLn")] == "20") {
            twenty << QString::fromStdString(row[shipped.columnIndex("FLClass")] + " " +
                                             row[shipped.columnIndex("FLNPS")] + " 0");
        }
    }
    EXPECT_FALSE(twenty.isEmpty());
    EXPECT_EQ(ShownFlanges(browser, true), twenty);

    // Letters are refused; with nothing measured the sort chosen before comes back.
    Measure(browser, {{"measuredn", u"x"_s}}, 2);
    EXPECT_TRUE(View(browser).isColumnHidden(FlangeTableModel::kDeviationColumn));
    EXPECT_EQ(WithoutRepeats(Shown(browser, "FLDN")).mid(0, 3), QStringList({u"15"_s, u"20"_s, u"25"_s}));
    EXPECT_TRUE(open.messages().empty());
}

struct TypeCase {
    const char* typed;
    // The types of the rows shown, their places in kRowTypes.
    std::vector<std::size_t> types;
};

TEST(TableBrowser, FiltersByTypeByItsCodeOrNameOrByThoseOfOneOfItsParts) {
    const TypeCase cases[] = {
        {"", {0, 1, 2, 3, 4}},
        {"SO", {1}},
        {" so ", {1}},
        {"BL", {0}},
        {"wn", {0}},
        {"WN/BL 带颈对焊法兰/法兰盖", {0}},
        {"承插焊法兰", {2}},
        {"Th", {3}},
        {"lap-joint flange", {4}},
        {"XX", {}},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    // Each type the database holds is an item of the list, after the empty one.
    auto& list = Named<QComboBox>(browser, "filterType");
    QStringList items;
    for (int item = 0; item < list.count(); ++item) {
        items << list.itemText(item);
    }
    EXPECT_EQ(items, QStringList({u""_s, u"WN/BL 带颈对焊法兰/法兰盖"_s, u"SO 带颈平焊法兰"_s, u"SW 承插焊法兰"_s,
                                  u"Th 螺纹法兰"_s, u"LJ 对焊环松套法兰"_s}));
    for (const TypeCase& filter : cases) {
        SCOPED_TRACE(filter.typed);
        // Key clicks type ASCII only.
        list.setEditText(QString::fromUtf8(filter.typed));
        std::size_t expected = 0;
        QStringList names;
        for (std::size_t type : filter.types) {
            expected += ShippedRowsOfType(type).rows.size();
            names << QString::fromStdString(lookup::TypeName(type));
        }
        const QStringList shown = Shown(browser, "type");
        EXPECT_EQ(static_cast<std::size_t>(shown.size()), expected);
        EXPECT_EQ(WithoutRepeats(shown), names);
        EXPECT_EQ(Status(browser).startsWith(u"没有找到"_s), filter.types.empty()) << Status(browser).toStdString();
    }
    EXPECT_TRUE(Status(browser).contains(u"no type of the table is “XX”"_s)) << Status(browser).toStdString();

    // The type filter and the designation filters together.
    list.setCurrentIndex(list.findText(u"Th 螺纹法兰"_s));
    open.type("filterRating", u"Class 150"_s);
    open.type("filterSize", u"NPS 2"_s);
    EXPECT_EQ(ShownFlanges(browser, false, true), QStringList{u"Th 150 2"_s});
    EXPECT_TRUE(open.messages().empty());
}

// D, K, n, L and C are the weld-neck's at every type but the lap-joint's thickness of Class 150 and 300.
TEST(TableBrowser, IdentifiesAFlangeAmongEveryTypeTheTypesOfOneSizeTogether) {
    const IdentifyCase cases[] = {
        {"Class 150 NPS 4, of four types",
         {{"measuredD", u"230"_s}, {"measuredK", u"190.5"_s}, {"measuredn", u"8"_s}, {"measuredL", u"19.1"_s}},
         2,
         {u"WN/BL 150 4 0"_s, u"SO 150 4 0"_s, u"Th 150 4 0"_s, u"LJ 150 4 0"_s}},
        {"NPS 1/2 of Classes 300 and 600, each of five types",
         {{"measuredD", u"95"_s}, {"measuredK", u"66.7"_s}, {"measuredn", u"4"_s}, {"measuredL", u"15.9"_s}},
         2,
         {u"WN/BL 300 1/2 0"_s, u"SO 300 1/2 0"_s, u"SW 300 1/2 0"_s, u"Th 300 1/2 0"_s, u"LJ 300 1/2 0"_s,
          u"WN/BL 600 1/2 0"_s, u"SO 600 1/2 0"_s, u"SW 600 1/2 0"_s, u"Th 600 1/2 0"_s, u"LJ 600 1/2 0"_s}},
        {"the thickness of a Class 300 lap-joint flange is that of Class 600",
         {{"measuredD", u"95"_s}, {"measuredK", u"66.7"_s}, {"measuredn", u"4"_s}, {"measuredC", u"14.3"_s}},
         1,
         {u"LJ 300 1/2 0"_s, u"WN/BL 600 1/2 0"_s, u"SO 600 1/2 0"_s, u"SW 600 1/2 0"_s, u"Th 600 1/2 0"_s,
          u"LJ 600 1/2 0"_s}},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    for (const IdentifyCase& identify : cases) {
        SCOPED_TRACE(identify.name);
        Measure(browser, identify.measured, identify.tolerance);
        EXPECT_EQ(ShownFlanges(browser, true, true), identify.flanges);
    }
}

struct MarkCase {
    const char* type;
    const char* rating;
    const char* size;
    const char* column;
    // The first row's cell and the start of its tooltip.
    const char* shown;
    const char* tooltip;
};

TEST(TableBrowser, ShowsAMarkedValueWithItsSignAndAnUnknownOneEmptyTheirReasonsInTheirTooltips) {
    const MarkCase cases[] = {
        {"SO", "Class 150", "DN 20", "Bore", "", "unknown: HG20615's pipe at DN 20 is 26.9 mm"},
        {"SO", "Class 150", "DN 20", "FlangeWT", "", "unknown: the weight needs the bore"},
        {"SO", "Class 150", "DN 20", "FLD", "100", ""},
        {"LJ", "Class 300", "DN 600", "FLC", "69.9*", "unresolved: 69.9 mm kept against 68.8 mm in a second reading"},
        {"SW", "Class 900", "DN 15", "LZR", "110*", "unresolved: 110 mm kept against 108 mm"},
        {"WN", "Class 900", "DN 15", "LZR", "110", ""},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    for (const MarkCase& mark : cases) {
        SCOPED_TRACE(std::string(mark.type) + " " + mark.size + " " + mark.column);
        open.type("filterType", QString::fromUtf8(mark.type));
        open.type("filterRating", QString::fromUtf8(mark.rating));
        open.type("filterSize", QString::fromUtf8(mark.size));
        ASSERT_EQ(View(browser).model()->rowCount(), 1);
        EXPECT_EQ(Shown(browser, mark.column).front(), QString::fromUtf8(mark.shown));
        const QString tooltip = Shown(browser, mark.column, Qt::ToolTipRole).front();
        EXPECT_EQ(tooltip.left(static_cast<qsizetype>(QString::fromUtf8(mark.tooltip).size())),
                  QString::fromUtf8(mark.tooltip));
        EXPECT_EQ(tooltip.isEmpty(), QString::fromUtf8(mark.tooltip).isEmpty());
    }
}

TEST(TableBrowser, ExportsTheShownRowsInTheirOrderAsCsvWithTheirMarksInAColumnOfTheirOwn) {
    QTemporaryDir folder;
    OpenWindow open(OpenWindow::Database::Shipped);
    QDialog& browser = OpenBrowser(open);
    open.type("filterType", u"LJ"_s);
    open.type("filterRating", u"Class 300"_s);
    ClickHeading(browser, "FLD");
    ClickHeading(browser, "FLD");
    const QString target = folder.filePath(u"lap-joint.csv"_s);
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::keyClick(&View(browser), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(answer.ran());
    EXPECT_TRUE(open.messages().empty());

    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.takeLast(), QString());
    const QStringList headings = lines.takeFirst().split(u',');
    EXPECT_EQ(headings.front(), u"型式 — type"_s);
    EXPECT_EQ(headings.back(), u"标记 — marks"_s);
    const auto field = [&](const QStringList& fields, const char* heading) {
        const qsizetype at = headings.indexOf(QString::fromUtf8(heading));
        return at < 0 ? u"no heading "_s + QString::fromUtf8(heading) : fields.value(at);
    };
    // The rows the dialog shows, in its order, largest D first.
    const QStringList outside = Shown(browser, "FLD");
    ASSERT_EQ(lines.size(), outside.size());
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QStringList fields = lines[row].split(u',');
        EXPECT_EQ(fields.size(), headings.size()) << lines[row].toStdString();
        EXPECT_EQ(fields.front(), u"LJ 对焊环松套法兰"_s);
        EXPECT_EQ(field(fields, "D — 法兰外径 — outside diameter (mm)"), outside[row]);
    }
    // NPS 24: its thickness without the sign, the mark beside; NPS 3/4: no bore, and why.
    const QStringList first = lines.front().split(u',');
    EXPECT_EQ(field(first, "NPS — 公称管径 — nominal pipe size (in)"), u"24"_s);
    EXPECT_EQ(field(first, "C — 法兰厚度 — flange thickness (mm)"), u"69.9"_s);
    EXPECT_EQ(headings.back(), u"标记 — marks"_s);
    EXPECT_EQ(first.back(), u"C unresolved: 69.9 mm kept against 68.8 mm in a second reading"_s);
    const auto small = std::ranges::find_if(lines, [&](const QString& line) {
        return field(line.split(u','), "NPS — 公称管径 — nominal pipe size (in)") == u"3/4"_s;
    });
    ASSERT_NE(small, lines.end());
    const QStringList fields = small->split(u',');
    EXPECT_EQ(field(fields, "B — 法兰内径 — bore (mm)"), QString());
    EXPECT_TRUE(fields.back().startsWith(u"B unknown: HG20615's pipe at DN 20"_s)) << fields.back().toStdString();
}

struct ShowCase {
    const char* name;
    const char* pageBefore;     // the page in front when the browser opens
    const char* unitBefore;     // a unit option clicked first, on its page, if any
    const char* standardTyped;  // typed into the standard box of the page in front, if any
    const char* chosenPage;     // the browser's choice of page clicked, if any
    const char* ratingTyped;    // typed into the rating filter to leave one row
    const char* size;           // chosen in the size filter, with its designation column
    const char* sizeColumn;
    bool byEnter;               // Enter on the row rather than a double-click
    const char* page;           // the page the row is shown on
    const char* checkedOption;  // its unit option selected afterwards
    QStringList lists;          // its rating, size, facing and standard lists afterwards
    const char* drawing;
};

// Each read-out box of a page and the column it shows.
std::span<const lookup::ReadoutColumn> Readouts(const std::string& page) {
    return page == "Flange" ? std::span<const lookup::ReadoutColumn>(lookup::kFlangeReadouts)
                            : std::span<const lookup::ReadoutColumn>(lookup::kBlindReadouts);
}

const std::map<std::string, std::vector<const char*>> kPageLists = {
    {"Flange", {"FlangePN", "FlangeDN", "FlangeFACING", "Flangestandard"}},
    {"blind", {"BLinDPN", "BLinDDN", "BLinDFACING", "Blindstandard"}},
};

void PrintTo(const ShowCase& show, std::ostream* out) { *out << show.name; }

class ShowOnPage : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowOnPage, LooksTheRowUpThroughThePagesOwnControls) {
    const ShowCase& show = GetParam();
    DrawingFolder drawings;
    drawings.write({"FlangeRF1.jpg", "FlangeRF2.jpg", "BlindRF1.jpg", "BlindRF2.jpg"});
    OpenWindow open(OpenWindow::Database::Shipped);
    wqmain2& window = open.window();
    const std::string otherPage = std::string(show.page) == "Flange" ? "blind" : "Flange";
    if (show.unitBefore) {
        open.showPage(std::string(show.unitBefore).starts_with("FL") ? "Flange" : "blind");
        open.click(show.unitBefore);
    }
    open.showPage(show.pageBefore);
    if (show.standardTyped) {
        open.type(kPageLists.at(show.pageBefore).back(), QString::fromUtf8(show.standardTyped));
    }

    QDialog& browser = OpenBrowser(open);
    if (show.chosenPage) {
        QTest::mouseClick(&Named<QRadioButton>(browser, show.chosenPage), Qt::LeftButton);
    }
    ShowWeldNeckRowsOnly(open);
    open.type("filterRating", QString::fromUtf8(show.ratingTyped));
    ChooseItem(browser, "filterSize", QString::fromUtf8(show.size), show.sizeColumn);
    QTableView& view = View(browser);
    ASSERT_EQ(view.model()->rowCount(), 1);
    // The filter's list settles on its item as the focus leaves it.
    view.setFocus(Qt::OtherFocusReason);
    const QModelIndex first = view.model()->index(0, FlangeTableModel::columnOf("FLD"));
    if (show.byEnter) {
        view.setCurrentIndex(first);
        QTest::keyClick(&view, Qt::Key_Return);
    } else {
        DoubleClick(view, first);
    }

    EXPECT_TRUE(open.messages().empty());
    EXPECT_TRUE(browser.isVisible());
    EXPECT_TRUE(Named<QWidget>(window, show.page).isVisible());
    EXPECT_TRUE(Named<QRadioButton>(window, show.checkedOption).isChecked());
    QStringList lists;
    for (const char* list : kPageLists.at(show.page)) {
        lists << Named<QComboBox>(window, list).currentText();
    }
    EXPECT_EQ(lists, show.lists);
    EXPECT_EQ(
        Named<ui::PictureView>(window, std::string(show.page) == "Flange" ? "FlangePic" : "BlindPic").picture().size(),
        DrawingFolder::sizeOf(show.drawing));
    for (const lookup::ReadoutColumn& readout : Readouts(show.page)) {
        EXPECT_EQ(Named<QLineEdit>(window, std::string(readout.box).c_str()).text(),
                  Shown(browser, readout.column).front())
            << readout.box;
    }
    for (const lookup::ReadoutColumn& readout : Readouts(otherPage)) {
        EXPECT_EQ(Named<QLineEdit>(window, std::string(readout.box).c_str()).text(), QString()) << readout.box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothPages, ShowOnPage,
    ::testing::Values(
        // PN 5.0 shows the first drawing only when the mm option was clicked before the rating changed.
        ShowCase{"BlindPageInFrontWithoutUnitClicksMm",
                 "blind",
                 nullptr,
                 nullptr,
                 nullptr,
                 "300",
                 "2",
                 "FLNPS",
                 false,
                 "blind",
                 "BLUnit_mm",
                 {u"5.0"_s, u"50"_s, u"RF"_s, u"HG20615"_s},
                 "BlindRF1.jpg"},
        // Class 300 shows the first drawing only in inches.
        ShowCase{"FlangePageChosenInInches",
                 "blind",
                 "FLUnit_in",
                 nullptr,
                 "showOnFlange",
                 "300",
                 "4",
                 "FLNPS",
                 false,
                 "Flange",
                 "FLUnit_in",
                 {u"300"_s, u"4"_s, u"RF"_s, u"HG20615"_s},
                 "FlangeRF1.jpg"},
        ShowCase{"FlangePageInFrontByEnterOverAnotherStandard",
                 "Flange",
                 "FLUnit_mm",
                 "HG20592",
                 nullptr,
                 "2.0",
                 "15",
                 "FLDN",
                 true,
                 "Flange",
                 "FLUnit_mm",
                 {u"2.0"_s, u"15"_s, u"RF"_s, u"HG20615"_s},
                 "FlangeRF1.jpg"},
        ShowCase{"BlindPageChosenFromTheFlangePage",
                 "Flange",
                 nullptr,
                 nullptr,
                 "showOnBlind",
                 "300",
                 "150",
                 "FLDN",
                 false,
                 "blind",
                 "BLUnit_mm",
                 {u"5.0"_s, u"150"_s, u"RF"_s, u"HG20615"_s},
                 "BlindRF1.jpg"},
        ShowCase{"BlindPageInInches",
                 "blind",
                 "BLUnit_in",
                 nullptr,
                 nullptr,
                 "1500",
                 "12",
                 "FLNPS",
                 false,
                 "blind",
                 "BLUnit_in",
                 {u"1500"_s, u"12"_s, u"RF"_s, u"HG20615"_s},
                 "BlindRF2.jpg"}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

struct TypeRowCase {
    const char* type;
    const char* unitBefore;  // a unit option of the page clicked first, in the other window, if any
    const char* rating;      // typed into the rating filter
    const char* size;        // typed into the size filter, to leave one row
    std::size_t page;        // the page of the other window, its place in kOtherPages
    QStringList lists;       // its rating and size lists afterwards
};

// A row of another type shows on its own page of the other window, which opens for it, whichever page of the main
// window the dialog's choice names.
TEST(TableBrowser, ShowsARowOfAnotherTypeOnItsOwnPageOfTheOtherWindow) {
    const TypeRowCase cases[] = {
        {"SO", nullptr, "Class 150", "DN 20", 0, {u"2.0"_s, u"20"_s}},
        {"SW", nullptr, "Class 1500", "NPS 1/2", 1, {u"26.0"_s, u"15"_s}},
        {"Th", "THUnit_in", "Class 300", "NPS 2", 2, {u"300"_s, u"2"_s}},
        {"LJ", nullptr, "Class 300", "DN 600", 3, {u"5.0"_s, u"600"_s}},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    wqmain2& window = open.window();
    QDialog& browser = OpenBrowser(open);
    for (const TypeRowCase& show : cases) {
        const lookup::PageDescription& description = lookup::kOtherPages[show.page];
        SCOPED_TRACE(description.name);
        if (show.unitBefore) {
            const ui::PageWidgets& page = window.otherPages().pages[show.page];
            window.otherPages().switcher.setCurrentIndex(page.tab);
            QTest::mouseClick(&page.inchOption, Qt::LeftButton);
        }
        open.type("filterType", QString::fromUtf8(show.type));
        open.type("filterRating", QString::fromUtf8(show.rating));
        open.type("filterSize", QString::fromUtf8(show.size));
        QTableView& view = View(browser);
        ASSERT_EQ(view.model()->rowCount(), 1);
        view.setFocus(Qt::OtherFocusReason);
        DoubleClick(view, view.model()->index(0, FlangeTableModel::columnOf("FLD")));

        EXPECT_TRUE(open.messages().empty());
        auto& other = Named<QWidget>(window, "otherFlangesWindow");
        EXPECT_TRUE(other.isVisible());
        const ui::PageWidgets& page = window.otherPages().pages[show.page];
        EXPECT_TRUE(page.pageWidget.isVisible());
        EXPECT_EQ(QStringList({page.rating.currentText(), page.size.currentText()}), show.lists);
        for (const lookup::ReadoutColumn& readout : description.readouts) {
            EXPECT_EQ(Named<QLineEdit>(other, std::string(readout.box).c_str()).text(),
                      Shown(browser, readout.column).front())
                << readout.box;
        }
    }
}

// A user's table: a row of its own, two rows of the same keys in both designations (D 190 first, then D 999), and a
// row keyed Class "150X" / NPS "3X" whose metric keys are those two rows' too.
constexpr const char* kSharedKeysScript =
    "CREATE TABLE HG20615 (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL, FLK REAL, "
    "FLn INTEGER, FLL REAL, FLC REAL, FLfd REAL, FLf1 REAL, FLth TEXT, LZR REAL, LZRWT REAL, NUTWT REAL, "
    "FLWNWT REAL, Pipedo REAL, FLWNN REAL, FLWNH REAL, BLWT REAL);"
    "INSERT INTO HG20615 VALUES "
    "('2.0','150','50','2','RF',150,120.7,4,19.1,17.5,91.9,2,'5/8',85,0.097,0.053,2.607,60.3,78,62,2.374),"
    "('2.0','150','80','3','RF',190,152.4,4,19.1,22.3,127,2,'5/8',90,0.103,0.053,5.081,88.9,108,68,4.962),"
    "('2.0','150','80','3','RF',999,152.4,4,19.1,22.3,127,2,'5/8',90,0.103,0.053,5.081,88.9,108,68,4.962),"
    "('2.0','150X','80','3X','RF',191,152.4,4,19.1,22.3,127,2,'5/8',90,0.103,0.053,5.081,88.9,108,68,4.962);";

struct ExactRowCase {
    const char* name;
    const char* unitBefore;  // a unit option of the blind page clicked first, if any
    const char* outside;     // the D of the row double-clicked
    // Shown on the page, or else the warning's words, and the page left as it was.
    bool shown;
    const char* warning;
};

// What a page shows: the page in front, its unit options, lists and read-out boxes.
QStringList PageState(wqmain2& window) {
    QStringList state{Named<QWidget>(window, "blind").isVisible() ? u"blind"_s : u"Flange"_s};
    for (const char* option : {"BLUnit_mm", "BLUnit_in", "FLUnit_mm", "FLUnit_in"}) {
        state << (Named<QRadioButton>(window, option).isChecked() ? u"checked"_s : u"-"_s);
    }
    for (const auto& [page, lists] : kPageLists) {
        for (const char* list : lists) {
            state << Named<QComboBox>(window, list).currentText();
        }
        for (const lookup::ReadoutColumn& readout : Readouts(page)) {
            state << Named<QLineEdit>(window, std::string(readout.box).c_str()).text();
        }
    }
    return state;
}

TEST(TableBrowser, ShowsARowOnAPageOnlyWhenThePagesLookUpGivesThatVeryRow) {
    const ExactRowCase cases[] = {
        {"the first of two rows of the same keys", nullptr, "190", true, nullptr},
        {"a row of keys of its own", nullptr, "150", true, nullptr},
        {"the second of two rows of the same keys", nullptr, "999", false,
         "finds 3 rows and would show D 190 where this row has D 999"},
        {"the same in inches", "BLUnit_in", "999", false, "finds 2 rows and would show D 190 where this row has D 999"},
        {"odd keys in inches, which only it has", "BLUnit_in", "191", true, nullptr},
        {"odd keys in mm, which give another row", "BLUnit_mm", "191", false,
         "(PN 20 (2.0 MPa), DN 80, RF) finds 3 rows and would show Class 150 where this row has Class 150X"},
    };
    for (const ExactRowCase& exact : cases) {
        SCOPED_TRACE(exact.name);
        OpenWindow open{std::string(kSharedKeysScript)};
        wqmain2& window = open.window();
        ASSERT_TRUE(open.messages().empty());
        if (exact.unitBefore) {
            open.click(exact.unitBefore);
        }
        QDialog& browser = OpenBrowser(open);
        // One warning as the dialog opens, naming every key that more than one row holds.
        ASSERT_EQ(open.messages().size(), 1u);
        const QString warning = open.messages().front().text;
        EXPECT_TRUE(warning.contains(u"PN 20 (2.0 MPa), DN 80, RF: rows 2, 3, 4"_s)) << warning.toStdString();
        EXPECT_TRUE(warning.contains(u"Class 150, NPS 3, RF: rows 2, 3"_s)) << warning.toStdString();
        EXPECT_FALSE(warning.contains(u"DN 50"_s)) << warning.toStdString();
        EXPECT_EQ(open.messages().front().icon, QMessageBox::Warning);

        const QStringList before = PageState(window);
        const int row = static_cast<int>(Shown(browser, "FLD").indexOf(QString::fromUtf8(exact.outside)));
        ASSERT_GE(row, 0);
        DoubleClick(View(browser), View(browser).model()->index(row, FlangeTableModel::columnOf("FLD")));
        if (exact.shown) {
            EXPECT_EQ(open.messages().size(), 1u);
            EXPECT_EQ(Named<QLineEdit>(window, "BlindD").text(), QString::fromUtf8(exact.outside));
        } else {
            ASSERT_EQ(open.messages().size(), 2u);
            const QString refusal = open.messages().back().text;
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(exact.warning))) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(u"the page is left as it was"_s)) << refusal.toStdString();
            EXPECT_EQ(PageState(window), before);
        }
    }
}

// A slip-on table without the facing among its keys, beside a weld-neck row of its own.
constexpr const char* kBrokenTypeTableScript =
    "CREATE TABLE HG20615 (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL);"
    "INSERT INTO HG20615 VALUES ('2.0','150','50','2','RF',150);"
    "CREATE TABLE HG20615SO (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLD REAL);"
    "INSERT INTO HG20615SO VALUES ('2.0','150','50','2',150);";

TEST(TableBrowser, ShowsTheRowsOfTheTablesItCanReadAndNamesTheOneItCannot) {
    OpenWindow open{std::string(kBrokenTypeTableScript)};
    QDialog& browser = OpenBrowser(open);
    EXPECT_EQ(Shown(browser, "type"), QStringList{u"WN/BL 带颈对焊法兰/法兰盖"_s});
    EXPECT_EQ(Shown(browser, "FLD"), QStringList{u"150"_s});
    const QString status = Status(browser);
    EXPECT_TRUE(status.startsWith(u"1 / 1 行 rows — 未能读取 Not read: HG20615SO: "_s)) << status.toStdString();
    EXPECT_TRUE(open.messages().empty());
}

TEST(TableBrowser, ReadsAnAccessDatabaseAsTheWindowDoes) {
    if (testing_support::AccessReader().empty()) {
        GTEST_SKIP() << "built without the Access reader";
    }
    OpenWindow open(OpenWindow::Database::ShippedAsAccess);
    ASSERT_TRUE(open.messages().empty());
    QDialog& browser = OpenBrowser(open);
    // The Access form holds HG20615 alone.
    ExpectEveryRowOfTheShippedTables(browser, 1);
    Measure(browser,
            {{"measuredD", u"230"_s}, {"measuredK", u"190.5"_s}, {"measuredn", u"8"_s}, {"measuredL", u"19.1"_s}}, 2);
    EXPECT_EQ(ShownFlanges(browser, true), QStringList{u"150 4 0"_s});

    QTableView& view = View(browser);
    DoubleClick(view, view.model()->index(0, FlangeTableModel::columnOf("FLD")));
    EXPECT_EQ(Named<QComboBox>(open.window(), "BLinDPN").currentText(), u"2.0"_s);
    EXPECT_EQ(Named<QLineEdit>(open.window(), "BlindD").text(), u"230"_s);
    EXPECT_EQ(Named<QLineEdit>(open.window(), "BLinDK").text(), u"190.5"_s);
    EXPECT_TRUE(open.messages().empty());
}

TEST(TableBrowser, WithoutADatabaseSaysSoAndShowsNoRows) {
    OpenWindow open(OpenWindow::Database::Missing);
    QDialog& browser = OpenBrowser(open);
    EXPECT_EQ(View(browser).model()->rowCount(), 0);
    EXPECT_TRUE(Status(browser).startsWith(u"数据表无法读取"_s)) << Status(browser).toStdString();
    Measure(browser, {{"measuredD", u"230"_s}}, 2);
    EXPECT_TRUE(Status(browser).startsWith(u"数据表无法读取"_s));
    EXPECT_EQ(open.messages().size(), 1u);
}

}  // namespace
}  // namespace ui_testing
