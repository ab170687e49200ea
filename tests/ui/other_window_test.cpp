// The window of the other flange types, through the real windows over the shipped database.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "lookup/other_pages.h"
#include "tests/access/access_test_support.h"
#include "tests/ui/window_probe.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

using SourceRow = std::map<QString, QString>;

// The rows of a table's source in assets/, each by its column names.
std::vector<SourceRow> SourceRows(const QString& table) {
    QFile file(QStringLiteral(HGFLANGE_ASSETS_FOLDER "/") + table + QStringLiteral(".csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read the source of " + table.toStdString());
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = lines.front().split(QLatin1Char(','));
    std::vector<SourceRow> rows;
    for (const QString& line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(','));
        SourceRow& row = rows.emplace_back();
        for (int i = 0; i < header.size(); ++i) {
            row[header[i]] = cells.value(i);
        }
    }
    return rows;
}

SourceRow SourceRowOf(const QString& table, const QString& flangeClass, const QString& nps) {
    for (const SourceRow& row : SourceRows(table)) {
        if (row.at(u"FLClass"_s) == flangeClass && row.at(u"FLNPS"_s) == nps && row.at(u"FLFACING"_s) == u"RF"_s) {
            return row;
        }
    }
    throw std::runtime_error("no row of Class " + flangeClass.toStdString() + " NPS " + nps.toStdString());
}

// The kind of the source's mark of a cell; empty for an unmarked one.
QString MarkOf(const QString& table, const SourceRow& row, const QString& column) {
    for (const SourceRow& mark : SourceRows(QStringLiteral("HG20615Marks"))) {
        if (mark.at(u"MarkTable"_s) == table && mark.at(u"FLClass"_s) == row.at(u"FLClass"_s) &&
            mark.at(u"FLDN"_s) == row.at(u"FLDN"_s) && mark.at(u"MarkColumn"_s) == column) {
            return mark.at(u"MarkKind"_s);
        }
    }
    return {};
}

// What a box shows of a cell: nothing for a value HG20615 does not publish, the value and the sign of its mark.
QString ShownOf(const QString& table, const SourceRow& row, const QString& column) {
    const QString mark = MarkOf(table, row, column);
    if (mark == u"unknown"_s) {
        return {};
    }
    return row.at(column) + (mark.isEmpty() ? QString() : QStringLiteral("*"));
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Opens the other window as the user does, by its shortcut in the main window.
QWidget& OpenOtherWindow(OpenWindow& open) {
    QTest::keyClick(&open.window(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    return Named<QWidget>(open.window(), "otherFlangesWindow");
}

void ShowOtherPage(QWidget& other, std::size_t page) {
    auto& tabs = *Named<QWidget>(other, "otherFlangesPages").findChild<QTabBar*>();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(static_cast<int>(page)).center());
}

TEST(OtherWindow, IsBuiltWhenItsActionFirstOpensItAndHasTheFourPagesInOrder) {
    OpenWindow open(OpenWindow::Database::Shipped);
    wqmain2& window = open.window();
    EXPECT_EQ(window.findChild<QWidget*>(u"otherFlangesWindow"_s), nullptr);
    QAction& action = Named<QAction>(window, "otherFlanges");
    EXPECT_EQ(action.text(), u"其他法兰 Other flanges…"_s);
    EXPECT_EQ(action.shortcut(), QKeySequence(u"Ctrl+Shift+O"_s));

    QWidget& other = OpenOtherWindow(open);
    EXPECT_TRUE(other.isWindow());
    EXPECT_TRUE(other.isVisible());
    EXPECT_FALSE(other.isModal());
    EXPECT_EQ(other.windowTitle(), u"其他法兰"_s);
    EXPECT_EQ(other.size(), window.size());
    auto& tabs = *Named<QWidget>(other, "otherFlangesPages").findChild<QTabBar*>();
    ASSERT_EQ(tabs.count(), 4);
    const QStringList captions = {u"带颈平焊法兰"_s, u"承插焊法兰"_s, u"螺纹法兰"_s, u"对焊环松套法兰"_s};
    const ui::WindowPages& pages = window.otherPages();
    ASSERT_EQ(pages.pages.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs.tabText(i), captions[i]);
        EXPECT_EQ(pages.pages[i].tab, i);
        EXPECT_EQ(pages.pages[i].pageWidget.objectName(), Text(lookup::kOtherPages[i].name));
    }
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_TRUE(open.messages().empty());

    // Opened again, by either window's action, it is the same window.
    action.trigger();
    Named<QAction>(other, "otherFlanges").trigger();
    EXPECT_EQ(window.findChildren<QWidget*>(u"otherFlangesWindow"_s).size(), 1);
    EXPECT_EQ(&window.otherPages(), &pages);

    // Its pages offer the window's actions, its own acting on its own pages.
    const QStringList menu = ContextMenuAt(pages.pages[0].pageWidget, QPoint(4, 4));
    EXPECT_TRUE(menu.contains(u"其他法兰 Other flanges…"_s) && menu.contains(u"复制结果 Copy results"_s))
        << menu.join(u", "_s).toStdString();
    EXPECT_FALSE(Named<QAction>(other, "copyResults").isEnabled());
}

// Each page takes the focus in the order of the flange page: the left column, then the boxes over the drawing.
TEST(OtherWindow, EachPageTakesTheFocusInTheFlangePagesOrder) {
    struct Walk {
        const char* page;
        const char* prefix;
        QStringList ownBoxes;
        bool raisedFace;
    };
    const Walk walks[] = {
        {"SlipOn", "SO", {u"B"_s}, true},
        {"SocketWeld", "SW", {u"B"_s, u"Depth"_s}, true},
        {"Threaded", "TH", {u"T"_s, u"Q"_s}, true},
        {"LapJoint", "LJ", {u"B"_s, u"r"_s}, false},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QWidget& other = OpenOtherWindow(open);
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.prefix);
        QStringList stops = {u"find"_s,    u"PN"_s,      u"DN"_s,    u"FACING"_s, u"WT"_s,
                             u"th"_s,      u"LZR"_s,     u"LZRWT"_s, u"NUTWT"_s,  u"standard"_s,
                             u"Unit_mm"_s, u"Unit_in"_s, u"L"_s,     u"n"_s,      u"N"_s};
        stops << walk.ownBoxes << u"C"_s;
        stops << (walk.raisedFace ? QStringList{u"fd"_s, u"K"_s, u"D"_s, u"H"_s, u"f1"_s} : QStringList{u"K"_s, u"D"_s, u"H"_s});
        for (QString& stop : stops) {
            stop.prepend(QString::fromUtf8(walk.prefix));
        }
        EXPECT_EQ(FocusChain(other, Named<QWidget>(other, walk.page)), stops);
    }
}

TEST(OtherWindow, ListsOfferOnlyTheRatingsAndSizesOfTheirType) {
    struct Case {
        std::size_t page;
        bool inch;
        const char* list;
        const char* has;
        const char* lacks;
    };
    const Case cases[] = {
        {1, false, "SWDN", "80", "100"},
        {1, true, "SWDN", "3", "4"},
        {0, false, "SOPN", "26.0", "42.0"},
        {0, true, "SOPN", "1500", "2500"},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QWidget& other = OpenOtherWindow(open);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + (c.inch ? " in" : " mm"));
        ShowOtherPage(other, c.page);
        const lookup::PageControlNames& names = lookup::kOtherPages[c.page].controls;
        open.click(std::string(c.inch ? names.inchOption : names.metricOption).c_str());
        const QStringList items = Items(Named<QComboBox>(other, c.list));
        EXPECT_TRUE(items.contains(QString::fromUtf8(c.has))) << items.join(u' ').toStdString();
        EXPECT_FALSE(items.contains(QString::fromUtf8(c.lacks))) << items.join(u' ').toStdString();
    }
}

// Each page's boxes show the source's row, in either designation: its marked values with their sign, a value
// HG20615 does not publish as an empty box.
TEST(OtherWindow, EachPageFindsItsRowInBothDesignations) {
    struct Case {
        std::size_t page;
        const char* table;
        const char* flangeClass;
        const char* nps;
    };
    const Case cases[] = {
        {0, "HG20615SO", "300", "2"},
        {1, "HG20615SW", "150", "3/4"},
        {2, "HG20615TH", "1500", "1/2"},
        {3, "HG20615LJ", "300", "24"},
    };
    OpenWindow open(OpenWindow::Database::Shipped);
    QWidget& other = OpenOtherWindow(open);
    for (const Case& c : cases) {
        const lookup::PageDescription& page = lookup::kOtherPages[c.page];
        const SourceRow row =
            SourceRowOf(QString::fromUtf8(c.table), QString::fromUtf8(c.flangeClass), QString::fromUtf8(c.nps));
        ShowOtherPage(other, c.page);
        for (const bool inch : {false, true}) {
            SCOPED_TRACE(std::string(c.table) + (inch ? " in" : " mm"));
            const std::string names[] = {std::string(page.controls.rating), std::string(page.controls.size),
                                         std::string(page.controls.facing)};
            open.click(std::string(inch ? page.controls.inchOption : page.controls.metricOption).c_str());
            open.choose(names[0].c_str(), inch ? row.at(u"FLClass"_s) : row.at(u"FLPN"_s));
            open.choose(names[1].c_str(), inch ? row.at(u"FLNPS"_s) : row.at(u"FLDN"_s));
            open.choose(names[2].c_str(), u"RF"_s);
            for (const lookup::ReadoutColumn& readout : page.readouts) {
                Named<QLineEdit>(other, std::string(readout.box).c_str()).setText(u"before"_s);
            }
            open.click(std::string(page.controls.find).c_str());
            for (const lookup::ReadoutColumn& readout : page.readouts) {
                EXPECT_EQ(Named<QLineEdit>(other, std::string(readout.box).c_str()).text(),
                          ShownOf(QString::fromUtf8(c.table), row, Text(readout.column)))
                    << readout.box;
            }
        }
    }
    EXPECT_TRUE(open.messages().empty());
}

TEST(OtherWindow, AMarkedOrUnknownValueSaysWhyInItsBoxsTooltip) {
    OpenWindow open(OpenWindow::Database::Shipped);
    QWidget& other = OpenOtherWindow(open);
    const auto find = [&](const char* flangeClass, const char* nps) {
        open.click("SOUnit_in");
        open.chooseRow("SO", QString::fromUtf8(flangeClass), QString::fromUtf8(nps), u"RF"_s);
        open.click("SOfind");
    };
    const QLineEdit& bore = Named<QLineEdit>(other, "SOB");
    const QString description = bore.toolTip();
    find("150", "1/2");
    EXPECT_EQ(bore.text(), u"22.2"_s);
    EXPECT_EQ(bore.toolTip(), description);
    find("150", "3/4");
    EXPECT_EQ(bore.text(), u""_s);
    EXPECT_EQ(bore.toolTip(), description +
                                  "\nunknown: HG20615's pipe at DN 20 is 26.9 mm against B16.5's 26.7 mm; "
                                  u"the bore for HG20615's pipe is not published"_s);
    find("900", "1/2");
    const QLineEdit& studLength = Named<QLineEdit>(other, "SOLZR");
    EXPECT_EQ(studLength.text(), u"110*"_s);
    EXPECT_TRUE(studLength.toolTip().endsWith(u"\n* unresolved: 110 mm kept against 108 mm in another source"_s))
        << studLength.toolTip().toStdString();
    EXPECT_EQ(bore.toolTip(), description);
}

// Closing the main window ends the program, with the other window open too.
TEST(OtherWindow, ClosingTheMainWindowEndsTheProgram) {
    OpenWindow open(OpenWindow::Database::Shipped);
    OpenOtherWindow(open);
    QTimer::singleShot(0, &open.window(), [&open] { open.window().close(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// The window's actions act on the other window's page in front, on its last found row.
TEST(OtherWindow, ItsActionsActOnItsPageInFront) {
    OpenWindow open(OpenWindow::Database::Shipped);
    QWidget& other = OpenOtherWindow(open);
    ShowOtherPage(other, 1);
    open.click("SWUnit_in");
    open.chooseRow("SW", u"300"_s, u"2"_s, u"RF"_s);
    open.click("SWfind");
    QAction& copy = Named<QAction>(other, "copyResults");
    ASSERT_TRUE(copy.isEnabled());
    EXPECT_FALSE(Named<QAction>(open.window(), "copyResults").isEnabled());
    copy.trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(u"承插焊法兰"_s)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(u"Class 300"_s)) << copied.toStdString();

    Named<QAction>(other, "jointDetails").trigger();
    EXPECT_TRUE(Named<QDialog>(other, "jointDialog").isVisible());
    ShowOtherPage(other, 0);
    EXPECT_FALSE(copy.isEnabled());
}

// A genuine Access file of the program holds HG20615 alone: the main window serves it as ever; the other window
// says once which tables it lacks, and its pages find nothing.
TEST(OtherWindow, OverADatabaseWithoutTheTypesTablesSaysSoOnceAndFindsNothing) {
    if (testing_support::AccessReader().empty()) {
        GTEST_SKIP() << "built without the Access reader";
    }
    OpenWindow open(OpenWindow::Database::ShippedAsAccess);
    QWidget& other = OpenOtherWindow(open);
    ASSERT_EQ(open.messages().size(), 1u);
    for (const lookup::PageDescription& page : lookup::kOtherPages) {
        EXPECT_TRUE(open.messages().front().text.contains(u"("_s + Text(page.table) + u")"_s));
    }
    for (std::size_t i = 0; i < lookup::kOtherPages.size(); ++i) {
        const lookup::PageControlNames& names = lookup::kOtherPages[i].controls;
        SCOPED_TRACE(names.find);
        ShowOtherPage(other, i);
        EXPECT_EQ(Named<QComboBox>(other, std::string(names.rating).c_str()).count(), 0);
        open.type(std::string(names.rating).c_str(), u"2.0"_s);
        open.type(std::string(names.size).c_str(), u"15"_s);
        open.choose(std::string(names.facing).c_str(), u"RF"_s);
        const std::size_t before = open.messages().size();
        open.click(std::string(names.find).c_str());
        ASSERT_EQ(open.messages().size(), before + 1);
        EXPECT_EQ(open.messages().back().text, u"NO find"_s);
    }
    const std::size_t seen = open.messages().size();
    open.window().otherPages();
    open.findFlangeRow();
    EXPECT_EQ(open.messages().size(), seen);
    EXPECT_EQ(Named<QLineEdit>(open.window(), "FLD").text(), u"90"_s);
}

}  // namespace
}  // namespace ui_testing
