// Where the table dialog opens: beside the main window where the screen has room, within the screen, never held
// above the main window. The test of the real dialog runs on the screens the build lists (tests/ui/screens).

#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <ostream>

#include "tests/ui/window_probe.h"
#include "ui/beside_window.h"

using namespace Qt::StringLiterals;

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "×" << rect.height() << " at " << rect.x() << "," << rect.y();
}

namespace ui_testing {
namespace {

struct PlaceCase {
    const char* name;
    QRect screen;
    QRect other;
    QSize size;
    QRect placed;
};

TEST(PlaceBeside, GoesBesideWhereTheScreenHasRoomElseOverAsLittleAsItCan) {
    const QRect wide(0, 0, 2560, 1400);
    const QRect laptop(0, 0, 1366, 728);
    const PlaceCase cases[] = {
        {"right of a centred window", wide, {984, 500, 592, 390}, {900, 640}, {1576, 500, 900, 640}},
        {"left where the right is too narrow", wide, {1900, 500, 592, 390}, {900, 640}, {1000, 500, 900, 640}},
        {"the wider side, at the screen's edge, when neither has room",
         laptop,
         {300, 170, 592, 390},
         {900, 640},
         {466, 88, 900, 640}},
        {"the left side when it is the wider", laptop, {700, 170, 592, 390}, {900, 640}, {0, 88, 900, 640}},
        {"as wide as the screen", {0, 0, 800, 450}, {104, 30, 592, 390}, {800, 450}, {0, 0, 800, 450}},
        {"a second screen to the right",
         {1920, 0, 1920, 1040},
         {2584, 300, 592, 390},
         {600, 640},
         {3176, 300, 600, 640}},
        {"the top kept where the screen allows", wide, {984, 1000, 592, 390}, {900, 640}, {1576, 760, 900, 640}},
    };
    for (const PlaceCase& place : cases) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(ui::PlaceBeside(place.other, place.size, place.screen), place.placed);
    }
}

TEST(TableBrowserOnThisScreen, FitsBesideTheWindowWhereThereIsRoomAndIsNeverKeptAboveIt) {
    OpenWindow open(OpenWindow::Database::Shipped);
    wqmain2& window = open.window();
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    auto& browser = Named<QDialog>(window, "tableBrowser");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    const QRect screen = window.screen()->availableGeometry();
    const QRect main = window.frameGeometry();
    const QRect dialog = browser.frameGeometry();
    const QSize frame = dialog.size() - browser.size();
    SCOPED_TRACE(u"screen %1×%2, window at %3,%4, dialog %5×%6 at %7,%8"_s
                     .arg(screen.width())
                     .arg(screen.height())
                     .arg(main.x())
                     .arg(main.y())
                     .arg(dialog.width())
                     .arg(dialog.height())
                     .arg(dialog.x())
                     .arg(dialog.y())
                     .toStdString());
    EXPECT_TRUE(screen.contains(dialog));
    const bool room = ui::RoomBeside(main, screen) >= browser.minimumSizeHint().width() + frame.width();
    // Beside the window on a full HD screen, wherever the window stands, there is room for the dialog.
    EXPECT_TRUE(room || screen.width() < 1920);
    if (room) {
        EXPECT_FALSE(dialog.intersects(main));
    }
    EXPECT_EQ(browser.windowType(), Qt::Window);
    EXPECT_FALSE(browser.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_NE(browser.windowHandle(), nullptr);
    EXPECT_EQ(browser.windowHandle()->transientParent(), nullptr);

    // The last column comes whole into view, beside the vertical scroll bar.
    QTableView& view = Named<QTableView>(browser, "tableView");
    const int last = view.model()->columnCount() - 1;
    view.scrollTo(view.model()->index(0, last));
    const QRect cell = view.visualRect(view.model()->index(0, last));
    EXPECT_GE(cell.left(), 0);
    EXPECT_LE(cell.right(), view.viewport()->width() - 1);
    if (view.horizontalScrollBar()->maximum() == 0) {
        EXPECT_LE(view.horizontalHeader()->length(), view.viewport()->width());
    }
    EXPECT_TRUE(open.messages().empty());
}

}  // namespace
}  // namespace ui_testing
