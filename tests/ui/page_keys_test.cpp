// The keyboard of the main window beyond its layout: the page shortcuts, Enter in a page's lists, and the
// tooltips of the unit options and find buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/ui/window_probe.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

const char* PageInFront(wqmain2& window) { return Named<QWidget>(window, "blind").isVisible() ? "blind" : "Flange"; }

struct PageKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* from;
    // The list that has the focus when the key is pressed; it keeps its text and items.
    const char* focused;
    const char* to;
};

TEST(PageKeys, SwitchPagesWhereverTheFocusIs) {
    const PageKeyCase cases[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, "blind", "BLinDDN", "Flange"},
        {"Ctrl+Tab round the end", Qt::Key_Tab, Qt::ControlModifier, "Flange", "FlangePN", "blind"},
        // X11 delivers Shift+Tab as Backtab.
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "blind", "BLinDFACING", "Flange"},
        {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "Flange", "FlangeDN", "blind"},
        {"Ctrl+PgDown", Qt::Key_PageDown, Qt::ControlModifier, "blind", "BLinDPN", "Flange"},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, "Flange", "FlangeDN", "blind"},
        {"Ctrl+PgDown in the standard box", Qt::Key_PageDown, Qt::ControlModifier, "Flange", "Flangestandard", "blind"},
    };
    OpenWindow open;
    wqmain2& window = open.window();
    for (const PageKeyCase& keys : cases) {
        SCOPED_TRACE(keys.name);
        open.showPage(keys.from);
        auto& list = Named<QComboBox>(window, keys.focused);
        if (list.count() > 1) {
            list.setCurrentIndex(1);
        }
        list.setFocus(Qt::OtherFocusReason);
        const QString text = list.currentText();
        const QStringList items = Items(list);
        QTest::keyClick(QApplication::focusWidget(), keys.key, keys.modifiers);
        EXPECT_STREQ(PageInFront(window), keys.to);
        EXPECT_EQ(list.currentText(), text);
        EXPECT_EQ(Items(list), items);
    }
    EXPECT_TRUE(open.messages().empty());
}

struct EnterCase {
    const char* page;  // "Flange" or "BLinD", as the page's lists begin
    const char* list;
    Qt::Key key;
    const char* outsideBox;
};

// The small table's row PN 2.0, DN 15, RF has D 90.
TEST(PageKeys, EnterInARatingSizeOrFacingListRunsThePagesFind) {
    const EnterCase cases[] = {
        {"Flange", "FlangePN", Qt::Key_Return, "FLD"},     {"Flange", "FlangeDN", Qt::Key_Enter, "FLD"},
        {"Flange", "FlangeFACING", Qt::Key_Return, "FLD"}, {"BLinD", "BLinDPN", Qt::Key_Enter, "BlindD"},
        {"BLinD", "BLinDDN", Qt::Key_Return, "BlindD"},    {"BLinD", "BLinDFACING", Qt::Key_Enter, "BlindD"},
    };
    for (const EnterCase& enter : cases) {
        SCOPED_TRACE(enter.list);
        OpenWindow open;
        wqmain2& window = open.window();
        open.showPage(std::string(enter.page) == "Flange" ? "Flange" : "blind");
        open.chooseRow(enter.page, u"2.0"_s, u"15"_s, u"RF"_s);
        auto& list = Named<QComboBox>(window, enter.list);
        const QString text = list.currentText();
        const QStringList items = Items(list);
        list.setFocus(Qt::OtherFocusReason);
        // To the focus widget, the list, which hands keys to its line edit.
        QTest::keyClick(QApplication::focusWidget(), enter.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(Named<QLineEdit>(window, enter.outsideBox).text(), u"90"_s);
        EXPECT_EQ(list.currentText(), text);
        EXPECT_EQ(Items(list), items);
        EXPECT_TRUE(open.messages().empty());
    }
}

// One find for one key, its "NO find" as the button's.
TEST(PageKeys, AnEnterOverATextOfNoRowSaysNoFindAsTheButtonDoes) {
    OpenWindow open;
    open.showPage("Flange");
    open.chooseRow("Flange", u"2.0"_s, u"15"_s, u"RF"_s);
    open.type("FlangeDN", u"16"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(open.messages().size(), 1u);
    EXPECT_EQ(open.messages().front().text, u"NO find"_s);
    EXPECT_EQ(Named<QLineEdit>(open.window(), "FLD").text(), QString());
}

// What the in option changes (the designations in the lists) and what it does not (the values, in mm).
TEST(PageKeys, UnitOptionsAndFindButtonsSayWhatTheyDo) {
    const std::pair<const char*, QStringList> cases[] = {
        {"FLUnit_in", {u"PN"_s, u"Class"_s, u"DN"_s, u"NPS"_s, u"values stay in mm"_s}},
        {"BLUnit_in", {u"PN"_s, u"Class"_s, u"DN"_s, u"NPS"_s, u"values stay in mm"_s}},
        {"FLUnit_mm", {u"PN"_s, u"DN"_s, u"in mm"_s}},
        {"BLUnit_mm", {u"PN"_s, u"DN"_s, u"in mm"_s}},
        {"Flangefind", {u"weld-neck flange"_s, u"Enter"_s}},
        {"Blindfind", {u"blind flange"_s, u"Enter"_s}},
    };
    OpenWindow open;
    for (const auto& [button, words] : cases) {
        const QString tip = Named<QAbstractButton>(open.window(), button).toolTip();
        for (const QString& word : words) {
            EXPECT_TRUE(tip.contains(word)) << button << ": " << tip.toStdString();
        }
    }
}

}  // namespace
}  // namespace ui_testing
