/*
 * Compares the main window's two pages with a table of expected controls. Each row of kControls
 * gives a control's kind, parent, caption, place in points, tab index, alignment and visibility;
 * Pixels turns the place into the rectangle Qt should report, and ExpectedTabStops turns the tab
 * indexes into a focus order. The order of the rows matters as well, because it is the expected
 * stacking order within each container. A last test presses Tab through both pages against lists
 * written out separately from the table.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "lookup/controls.h"
#include "tests/ui/window_probe.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

// The kind of widget a row expects. HasKind decides what each value requires, so a new value needs
// a case there.
enum class K { Label, Button, List, Box, Frame, Option, Picture };
enum class A { Left, Centred };

// Doubles, because the tab pages lie on half points such as 1.5 and 247.5.
struct Points {
    double left, top, width, height;
};

struct ExpectedControl {
    const char* name;
    K kind;
    // Object name of the direct parent: a page, or a frame that has its own row in the table.
    const char* parent;
    // The text expected right after the window opens; for a list this is its current text, "" when
    // nothing is chosen.
    const char* caption;
    Points place;
    // Counts within the parent, so a frame's options start again at 0.
    int tabIndex;
    A align;
    // False for a control that exists but stays hidden on its page, as FLWNBS does.
    bool shown;
};

// Both pages, each container's controls in stacking order, back to front; a frame's option buttons
// follow the frame, placed in the frame's client area.
constexpr ExpectedControl kControls[] = {
    {"Label8", K::Label, "Flange", "PN", {18, 60, 24, 18}, 0, A::Left, true},
    {"Label9", K::Label, "Flange", "DN", {18, 72, 18, 18}, 1, A::Left, true},
    {"Flangefind", K::Button, "Flange", "Flangefind", {60, 108, 60, 18}, 2, A::Centred, true},
    {"FlangePN", K::List, "Flange", "", {60, 54, 54, 15}, 3, A::Left, true},
    {"FlangeDN", K::List, "Flange", "", {60, 72, 54, 15}, 4, A::Left, true},
    {"FlangeFACING", K::List, "Flange", "", {60, 90, 54, 15}, 5, A::Left, true},
    {"Label10", K::Label, "Flange", "RF", {18, 90, 18, 12}, 6, A::Left, true},
    {"FlangeWT", K::Box, "Flange", "", {60, 126, 48, 15}, 7, A::Left, true},
    {"Label11", K::Label, "Flange", "WT", {18, 132, 18, 12}, 8, A::Left, true},
    {"Flangeth", K::Box, "Flange", "", {48, 144, 36, 14}, 9, A::Centred, true},
    {"FlangeLZR", K::Box, "Flange", "", {90, 144, 36, 14}, 10, A::Centred, true},
    {"Label12", K::Label, "Flange", "X", {84, 144, 6, 12}, 11, A::Left, true},
    {"Label13", K::Label, "Flange", "BOLT", {18, 144, 24, 12}, 12, A::Left, true},
    {"FlangeLZRWT", K::Box, "Flange", "", {66, 162, 48, 14}, 13, A::Centred, true},
    {"Label14", K::Label, "Flange", "BoltWT", {18, 162, 30, 12}, 14, A::Left, true},
    {"Label15", K::Label, "Flange", "NUTWT", {18, 180, 30, 12}, 15, A::Left, true},
    {"FlangeNUTWT", K::Box, "Flange", "", {66, 180, 48, 14}, 16, A::Centred, true},
    {"Flangestandard", K::List, "Flange", "HG20615", {60, 6, 60, 15}, 17, A::Left, true},
    {"Label16", K::Label, "Flange", "Standard", {12, 6, 42, 12}, 18, A::Left, true},
    {"Frame1", K::Frame, "Flange", "Unit", {18, 24, 96, 30}, 19, A::Left, true},
    {"FLUnit_mm", K::Option, "Frame1", "mm", {0, 6, 36, 18}, 0, A::Left, true},
    {"FLUnit_in", K::Option, "Frame1", "in", {48, 6, 42, 18}, 1, A::Left, true},
    {"FlangePic", K::Picture, "Flange", "", {126, 6, 288, 228}, 31, A::Left, true},
    {"FLL", K::Box, "Flange", "", {156, 60, 30, 14}, 20, A::Centred, true},
    {"FLn", K::Box, "Flange", "", {126, 60, 24, 14}, 21, A::Left, true},
    {"FLWNN", K::Box, "Flange", "", {222, 12, 42, 14}, 22, A::Centred, true},
    {"PIPEdo", K::Box, "Flange", "", {222, 30, 42, 14}, 23, A::Centred, true},
    {"FLC", K::Box, "Flange", "", {354, 102, 30, 15}, 24, A::Centred, true},
    {"FLWNBS", K::Box, "Flange", "", {228, 90, 42, 14}, 25, A::Centred, false},
    {"Flfd", K::Box, "Flange", "", {228, 174, 36, 15}, 26, A::Left, true},
    {"FLK", K::Box, "Flange", "", {228, 192, 36, 15}, 27, A::Left, true},
    {"FLD", K::Box, "Flange", "", {228, 210, 36, 15}, 28, A::Left, true},
    {"FLWNH", K::Box, "Flange", "", {372, 78, 36, 15}, 29, A::Left, true},
    {"FLf1", K::Box, "Flange", "", {348, 141, 30, 15}, 30, A::Left, true},
    {"FLPN", K::Label, "blind", "PN", {12, 60, 24, 18}, 0, A::Left, true},
    {"blideDN", K::Label, "blind", "DN", {12, 72, 18, 18}, 1, A::Left, true},
    {"Blindfind", K::Button, "blind", "blindfind", {54, 108, 60, 18}, 2, A::Centred, true},
    {"BLinDPN", K::List, "blind", "", {54, 54, 54, 15}, 3, A::Left, true},
    {"BLinDDN", K::List, "blind", "", {54, 72, 54, 15}, 4, A::Left, true},
    {"BLinDFACING", K::List, "blind", "", {54, 90, 54, 15}, 5, A::Left, true},
    {"Label1", K::Label, "blind", "RF", {12, 90, 18, 12}, 6, A::Left, true},
    {"BLinDWT", K::Box, "blind", "", {54, 126, 48, 15}, 7, A::Left, true},
    {"Label2", K::Label, "blind", "WT", {12, 132, 18, 12}, 8, A::Left, true},
    {"BLinDth", K::Box, "blind", "", {42, 144, 36, 14}, 9, A::Centred, true},
    {"blindLZR", K::Box, "blind", "", {84, 144, 36, 14}, 10, A::Centred, true},
    {"Label3", K::Label, "blind", "X", {78, 144, 6, 12}, 11, A::Left, true},
    {"Label4", K::Label, "blind", "BOLT", {12, 144, 24, 12}, 12, A::Left, true},
    {"blindLZRWT", K::Box, "blind", "", {60, 162, 48, 14}, 13, A::Centred, true},
    {"Label5", K::Label, "blind", "BoltWT", {12, 162, 30, 12}, 14, A::Left, true},
    {"Label6", K::Label, "blind", "NUTWT", {12, 180, 30, 12}, 15, A::Left, true},
    {"blindNUTWT", K::Box, "blind", "", {60, 180, 48, 14}, 16, A::Centred, true},
    {"Blindstandard", K::List, "blind", "HG20615", {54, 6, 60, 15}, 17, A::Left, true},
    {"Label7", K::Label, "blind", "Standard", {6, 6, 42, 12}, 18, A::Left, true},
    {"Unit", K::Frame, "blind", "Unit", {12, 24, 96, 30}, 19, A::Left, true},
    {"BLUnit_mm", K::Option, "Unit", "mm", {0, 6, 36, 18}, 0, A::Left, true},
    {"BLUnit_in", K::Option, "Unit", "in", {48, 6, 42, 18}, 1, A::Left, true},
    {"BlindPic", K::Picture, "blind", "", {126, 24, 282, 180}, 27, A::Left, true},
    {"BLinDL", K::Box, "blind", "", {348, 72, 30, 14}, 20, A::Centred, true},
    {"BLinDn", K::Box, "blind", "", {318, 72, 24, 14}, 21, A::Left, true},
    {"BlindD", K::Box, "blind", "", {228, 54, 42, 14}, 22, A::Centred, true},
    {"BLinDK", K::Box, "blind", "", {228, 78, 42, 14}, 23, A::Centred, true},
    {"BLinDC", K::Box, "blind", "", {348, 110, 30, 15}, 24, A::Centred, true},
    {"BLinDfd", K::Box, "blind", "", {228, 138, 42, 14}, 25, A::Centred, true},
    {"BLinDf1", K::Box, "blind", "", {330, 138, 28, 15}, 26, A::Left, true},
};

// At 96 pixels per inch, with the edges rounded to whole pixels.
QRect Pixels(const Points& p) {
    // A point is 4/3 pixel. The edges are rounded, not the size: a box at top 144 and 14 high runs
    // from 192 to 158 × 4/3 = 210.67, rounded to 211, so it is 19 pixels high.
    const auto px = [](double points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); };
    // QRect counts its bottom right corner as inside, hence the minus 1. Left 18 and width 24 give
    // the edges 24 and 56, so the last column is 55 and the width 32.
    return QRect(QPoint(px(p.left), px(p.top)), QPoint(px(p.left + p.width) - 1, px(p.top + p.height) - 1));
}

// A frame's client area begins inside its etched border, under the line that carries the caption.
constexpr QPoint kFrameClientOrigin(2, 8);

// These names must match the K::Frame rows of the table; a frame left out here would have its
// options expected without the client area's offset.
bool IsFrame(const char* name) { return std::string_view(name) == "Frame1" || std::string_view(name) == "Unit"; }

// Reads the text from whichever property the widget's class keeps it in. A control of none of
// these classes gives a null QString, which equals the empty caption in its row.
QString Caption(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    // QAbstractButton covers both the push buttons and the option buttons.
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (auto* list = qobject_cast<const QComboBox*>(&control)) {
        return list->currentText();
    }
    if (auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return box->text();
    }
    if (auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    return QString();
}

// Checks the Qt class and, for lists, boxes, options and pictures, also the class from lookup.
// That second test uses dynamic_cast, which works whether or not the class declares Q_OBJECT.
bool HasKind(QWidget& control, K kind) {
    switch (kind) {
        case K::Label:
            // A label must refuse the focus, or Tab would stop at it.
            return qobject_cast<QLabel*>(&control) && control.focusPolicy() == Qt::NoFocus;
        case K::Button:
            return qobject_cast<QPushButton*>(&control);
        case K::List:
            // The list must also accept typed text, so a plain drop-down list fails here.
            return qobject_cast<QComboBox*>(&control) && qobject_cast<QComboBox*>(&control)->isEditable() &&
                   dynamic_cast<lookup::PickList*>(&control);
        case K::Box:
            // A read-only box fails, although the boxes mostly show results.
            return qobject_cast<QLineEdit*>(&control) && !qobject_cast<QLineEdit*>(&control)->isReadOnly() &&
                   dynamic_cast<lookup::ReadoutBox*>(&control);
        case K::Frame:
            return qobject_cast<QGroupBox*>(&control);
        case K::Option:
            return qobject_cast<QRadioButton*>(&control) && dynamic_cast<lookup::OptionButton*>(&control);
        case K::Picture:
            return dynamic_cast<lookup::PictureBox*>(&control) && control.focusPolicy() == Qt::NoFocus;
    }
    // Each case returns, so only a value outside the enumeration gets here.
    return false;
}

Qt::Alignment HorizontalAlignment(const QWidget& control) {
    if (auto* box = qobject_cast<const QLineEdit*>(&control)) {
        // The mask drops vertical flags such as AlignVCenter, so the result can be compared with a
        // single horizontal flag.
        return box->alignment() & Qt::AlignHorizontal_Mask;
    }
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->alignment() & Qt::AlignHorizontal_Mask;
    }
    // A push button always centres its caption.
    return qobject_cast<const QPushButton*>(&control) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Finds the page a control lies on by climbing one level at most. The parent of FLUnit_mm is
// Frame1, which has a row of its own, so the page is that row's parent, Flange. The parent of
// Label8 is Flange, which has no row and is the page itself. A frame inside a frame would need a
// further step.
QWidget& PageOf(const QWidget& window, const ExpectedControl& row) {
    const auto frame = std::ranges::find_if(
        kControls, [&row](const ExpectedControl& candidate) { return std::string_view(candidate.name) == row.parent; });
    return Named<QWidget>(window, frame == std::end(kControls) ? row.parent : frame->parent);
}

// The page's controls that the Tab key stops at, in the order of their tab indexes: a frame's options at
// the frame's index; labels, pictures and hidden boxes never.
QStringList ExpectedTabStops(const char* page) {
    std::vector<const ExpectedControl*> rows;
    for (const ExpectedControl& row : kControls) {
        // In the recursive call below, page is the name of a frame and this picks its options.
        if (std::string_view(row.parent) == page) {
            rows.push_back(&row);
        }
    }
    // The table is in stacking order, which differs from the tab order: FlangePic stands before
    // FLL but has index 31 against 20. Rows with equal indexes would keep their table order.
    std::ranges::stable_sort(rows, {}, &ExpectedControl::tabIndex);
    QStringList stops;
    for (const ExpectedControl* row : rows) {
        if (row->kind == K::Frame) {
            // The frame gives its place to its options and is no stop itself. Frame1 has index 19,
            // so FLUnit_mm and FLUnit_in come after Flangestandard at 17 and before FLL at 20.
            stops << ExpectedTabStops(row->name);
        } else if (row->shown && row->kind != K::Label && row->kind != K::Picture) {
            stops << QString::fromUtf8(row->name);
        }
    }
    return stops;
}

TEST(MainWindowLayout, WindowAndTabControl) {
    OpenWindow open;
    wqmain2& window = open.window();
    EXPECT_EQ(window.windowTitle(), u"标准零件"_s);
    EXPECT_EQ(window.size(), QSize(592, 365));
    // Equal limits mean that the user cannot resize the window, which the fixed places of the
    // controls rely on.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    auto& switcher = Named<QWidget>(window, "wqmain2page");
    EXPECT_EQ(switcher.parentWidget(), &window);
    // In pixels this is 8, 8 with a size of 568 × 352.
    EXPECT_EQ(switcher.geometry(), Pixels({6, 6, 426, 264}));
    auto& tabs = *switcher.findChild<QTabBar*>();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), u"管法兰"_s);
    EXPECT_EQ(tabs.tabText(1), u"法兰盖"_s);
    // right() is the last column inside the tab, so tabs that touch still pass, while overlapping
    // or reversed ones fail.
    EXPECT_LT(tabs.tabRect(0).right(), tabs.tabRect(1).left());
    for (const char* name : {"Flange", "blind"}) {
        SCOPED_TRACE(name);
        auto& page = Named<QWidget>(window, name);
        // The page's own geometry is relative to its direct parent, which need not be the
        // switcher, so its corner is mapped first. The expected rectangle starts at 2, 20 and
        // measures 564 × 330 pixels.
        EXPECT_EQ(QRect(page.mapTo(&switcher, QPoint(0, 0)), page.size()), Pixels({1.5, 15, 423, 247.5}));
    }

    // The captions need real Chinese glyphs, never boxes.
    const QFontMetrics metrics(window.font());
    for (const QChar glyph : u"标准零件管法兰盖"_s) {
        EXPECT_TRUE(metrics.inFont(glyph)) << QFontInfo(window.font()).family().toStdString();
    }
    EXPECT_EQ(window.font().pointSize(), 9);
    EXPECT_FALSE(window.font().bold());
}

TEST(MainWindowLayout, EveryControlMatchesTheLayoutTables) {
    OpenWindow open;
    wqmain2& window = open.window();
    for (const ExpectedControl& row : kControls) {
        SCOPED_TRACE(row.name);
        auto& control = Named<QWidget>(window, row.name);
        EXPECT_TRUE(HasKind(control, row.kind));
        // Stops the test here, since the next line dereferences the parent.
        ASSERT_TRUE(control.parentWidget());
        EXPECT_EQ(control.parentWidget()->objectName(), QString::fromUtf8(row.parent));
        // Qt measures a child's place from the frame's outer corner, border included, while the
        // table measures from the client area. FLUnit_mm at 0, 6 points is 0, 8 pixels and is
        // expected at 2, 16.
        const QPoint clientOrigin = IsFrame(row.parent) ? kFrameClientOrigin : QPoint(0, 0);
        EXPECT_EQ(control.geometry(), Pixels(row.place).translated(clientOrigin));
        EXPECT_EQ(Caption(control), QString::fromUtf8(row.caption));
        // One page is behind the other, so isVisible() would be false for all its controls.
        // isVisibleTo() asks whether the control would show if its page did, and counts a hidden
        // frame in between.
        EXPECT_EQ(control.isVisibleTo(&PageOf(window, row)), row.shown);
        EXPECT_TRUE(control.isEnabled());
        EXPECT_EQ(HorizontalAlignment(control), row.align == A::Centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }

    // Qt keeps child widgets in stacking order, the topmost last, so the children's names must
    // come in the order of the table's rows.
    for (const char* container : {"Flange", "Frame1", "blind", "Unit"}) {
        SCOPED_TRACE(container);
        QStringList expectedStacking;
        for (const ExpectedControl& row : kControls) {
            if (std::string_view(row.parent) == container) {
                expectedStacking << QString::fromUtf8(row.name);
            }
        }
        QStringList stacking;
        for (const QObject* child : Named<QWidget>(window, container).children()) {
            // Layouts, other plain objects and unnamed helper widgets have no row in the table.
            if (child->isWidgetType() && !child->objectName().isEmpty()) {
                stacking << child->objectName();
            }
        }
        EXPECT_EQ(stacking, expectedStacking);
    }

    for (const char* page : {"Flange", "blind"}) {
        SCOPED_TRACE(page);
        // Compares the focus chain as it is set up; the next test checks what the Tab key really
        // does.
        EXPECT_EQ(FocusChain(window, Named<QWidget>(window, page)), ExpectedTabStops(page));
    }
}

TEST(MainWindowLayout, TabKeyWalksEachPageInItsOrder) {
    struct Walk {
        const char* page;
        // Starts and ends with the same control, so the walk also proves that the order closes on
        // itself after passing the tab control.
        QStringList stops;
    };
    const Walk walks[] = {
        {"Flange",
         {u"Flangefind"_s, u"FlangePN"_s,    u"FlangeDN"_s,    u"FlangeFACING"_s,   u"FlangeWT"_s,    u"Flangeth"_s,
          u"FlangeLZR"_s,  u"FlangeLZRWT"_s, u"FlangeNUTWT"_s, u"Flangestandard"_s, u"FLUnit_mm"_s,   u"FLUnit_in"_s,
          u"FLL"_s,        u"FLn"_s,         u"FLWNN"_s,       u"PIPEdo"_s,         u"FLC"_s,         u"Flfd"_s,
          u"FLK"_s,        u"FLD"_s,         u"FLWNH"_s,       u"FLf1"_s,           u"wqmain2page"_s, u"Flangefind"_s}},
        {"blind",
         {u"Blindfind"_s, u"BLinDPN"_s,     u"BLinDDN"_s,    u"BLinDFACING"_s,   u"BLinDWT"_s,   u"BLinDth"_s,
          u"blindLZR"_s,  u"blindLZRWT"_s,  u"blindNUTWT"_s, u"Blindstandard"_s, u"BLUnit_mm"_s, u"BLUnit_in"_s,
          u"BLinDL"_s,    u"BLinDn"_s,      u"BlindD"_s,     u"BLinDK"_s,        u"BLinDC"_s,    u"BLinDfd"_s,
          u"BLinDf1"_s,   u"wqmain2page"_s, u"Blindfind"_s}},
    };
    OpenWindow open;
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.page);
        // The page must be in front first, because a widget on a hidden page cannot take the
        // focus.
        open.showPage(walk.page);
        Named<QWidget>(open.window(), walk.stops.front().toUtf8().constData()).setFocus(Qt::TabFocusReason);
        // The focus may be on a part inside a named control, so the walk records the name of its
        // owner.
        QStringList visited{NamedOwner(QApplication::focusWidget())};
        // Ends by count and not on returning to the start, so a wrong order cannot make it run
        // forever. The 24 names for Flange take 23 presses.
        while (visited.size() < walk.stops.size()) {
            // Each press goes to whichever widget has the focus by then, as a user's would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << NamedOwner(QApplication::focusWidget());
        }
        EXPECT_EQ(visited, walk.stops);
    }
}

}  // namespace
}  // namespace ui_testing
