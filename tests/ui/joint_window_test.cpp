// The joint dialog through the real window: opened by its action on a page's found row, over the shipped database
// and over one without the joint's tables.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <map>
#include <string>

#include "data/joint_tables.h"
#include "tests/ui/window_probe.h"
#include "tools/table_check/table_text.h"
#include "ui/joint_dialog.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

// The committed source of one of the joint's tables, by its keys ("300 2-1/2", or the ring number for RJRing).
std::map<QString, std::map<QString, QString>> Source(std::string_view table) {
    std::ifstream in(std::string(HGFLANGE_JOINT_CSV_FOLDER) + "/" + std::string(table) + ".csv");
    // A function that returns a value cannot use ASSERT_TRUE, so a file that does not open is
    // reported and the reading goes on.
    EXPECT_TRUE(in) << table;
    const db::TableText text = db::ReadTableCsv(in);
    std::map<QString, std::map<QString, QString>> rows;
    for (const auto& row : text.rows) {
        std::map<QString, QString> cells;
        // Each row must have at least as many cells as there are columns, as row[c] is not
        // checked.
        for (std::size_t c = 0; c < text.columns.size(); ++c)
            cells[QString::fromStdString(text.columns[c])] = QString::fromStdString(row[c]);
        const QString key =
            table == db::joint::kRJRing ? cells[u"RingNo"_s] : cells[u"FLClass"_s] + u" "_s + cells[u"FLNPS"_s];
        // A later row with the same key replaces the earlier one.
        rows[key] = cells;
    }
    return rows;
}

// The values the dialog's table shows, by the symbol that begins each name ("ID", "d1", "P"), the section's
// first word before it where symbols repeat ("环槽 P", "R 型环垫 P"); marks left on the value.
std::map<QString, QString> Shown(const QTableWidget& table) {
    std::map<QString, QString> shown;
    QString section;
    for (int r = 0; r < table.rowCount(); ++r) {
        // A row without a value item is a section heading; its first word prefixes the names that
        // follow, up to the next heading.
        if (!table.item(r, 1)) {
            section = table.item(r, 0)->text().section(u' ', 0, 0);
            continue;
        }
        // Both parts are cut at the first space: under "R 型环垫 Type R ring gasket", the name "H
        // 八角环高 octagonal height" gets the key "R H". A repeated key keeps the last value.
        shown[section + u" "_s + table.item(r, 0)->text().section(u' ', 0, 0)] = table.item(r, 1)->text();
    }
    return shown;
}

ui::JointDialog& OpenedJointDialog(OpenWindow& open) {
    // The shortcut does nothing while its action is disabled, so a row must have been found on the
    // page first.
    QTest::keyClick(&open.window(), Qt::Key_J, Qt::ControlModifier);
    ui::JointDialog* dialog = ui::OpenJointDialog(open.window());
    // The throw lets the function return a reference, and the test framework reports it as a
    // failure.
    if (!dialog) throw std::runtime_error("Ctrl+J opened no joint dialog");
    return *dialog;
}

TEST(JointWindow, ShowsTheJointOfTheFoundRowOfEveryClassAsTheTablesGiveIt) {
    struct Case {
        const char* pn;
        const char* dn;
        const char* flangeClass;
        const char* nps;
        // Whether the size has a ring joint, and so a second facing.
        bool groove;
        // Whether the spiral wound gasket's values carry the " *" mark.
        bool lowTrustSpiral;
    };
    const Case cases[] = {
        {"2.0", "15", "150", "1/2", false, true},  {"5.0", "65", "300", "2-1/2", true, false},
        {"11.0", "100", "600", "4", true, true},   {"15.0", "200", "900", "8", true, false},
        {"26.0", "300", "1500", "12", true, true}, {"42.0", "150", "2500", "6", true, true},
    };
    // The expected values come from the CSV sources, so the test fails when the shipped database
    // and those sources differ.
    const auto flat = Source(db::joint::kFlatGasket);
    const auto spiral = Source(db::joint::kSpiralWound);
    const auto grooves = Source(db::joint::kRJGroove);
    const auto rings = Source(db::joint::kRJRing);
    const auto studs = Source(db::joint::kStudLength);

    OpenWindow open(OpenWindow::Database::Shipped);
    open.showPage("Flange");
    // No row has been found yet, so there is no joint to show.
    EXPECT_FALSE(Named<QAction>(open.window(), "jointDetails").isEnabled());
    // Nothing closes the dialog between the cases, so from the second on it has to take over the
    // new row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flangeClass);
        const QString key = QString::fromUtf8(c.flangeClass) + u" "_s + QString::fromUtf8(c.nps);
        open.chooseRow("Flange", QString::fromUtf8(c.pn), QString::fromUtf8(c.dn), u"RF"_s);
        open.click("Flangefind");
        ui::JointDialog& dialog = OpenedJointDialog(open);
        EXPECT_TRUE(
            Named<QLabel>(dialog, "jointHeading").text().contains(u"Class "_s + QString::fromUtf8(c.flangeClass)));
        auto& facing = Named<QComboBox>(dialog, "jointFacing");
        EXPECT_EQ(facing.count(), c.groove ? 2 : 1);
        // The case before may have left the ring joint selected.
        facing.setCurrentIndex(0);
        auto shown = Shown(Named<QTableWidget>(dialog, "jointValues"));
        const QString lowTrust = c.lowTrustSpiral ? u" *"_s : u""_s;
        // Not every case needs a flat gasket row. The other sources are read with at(), which
        // throws and fails the test when the key is missing.
        if (flat.contains(key)) {
            // On a missing name operator[] yields an empty text, so the comparison fails and shows
            // it instead of throwing.
            EXPECT_EQ(shown[u"非金属平垫片 ID"_s], flat.at(key).at(u"ID"_s) + u" mm"_s);
            EXPECT_EQ(shown[u"非金属平垫片 OD"_s], flat.at(key).at(u"OD"_s) + u" mm"_s);
        }
        for (const char* d : {"d1", "d2", "d3", "d4"})
            EXPECT_EQ(shown[u"缠绕垫片 "_s + QString::fromUtf8(d)],
                      spiral.at(key).at(QString::fromUtf8(d)) + u" mm"_s + lowTrust)
                << d;
        EXPECT_EQ(shown[u"螺栓 螺柱长度"_s], studs.at(key).at(u"RF"_s) + u" mm"_s);
        if (!c.groove) continue;

        facing.setCurrentIndex(1);
        // The map is a copy of the texts, so it must be read again after the facing changes.
        shown = Shown(Named<QTableWidget>(dialog, "jointValues"));
        const auto& groove = grooves.at(key);
        // The ring number links the two tables: the groove is found by class and size, its ring by
        // this number.
        EXPECT_EQ(shown[u"环槽 环号"_s], groove.at(u"RingNo"_s));
        // Comparing the beginning alone lets a " *" mark follow the unit, as in "127 mm *".
        for (const char* column : {"P", "E", "F", "R", "K", "S"})
            EXPECT_TRUE(shown[u"环槽 "_s + QString::fromUtf8(column)].startsWith(groove.at(QString::fromUtf8(column)) +
                                                                                 u" mm"_s))
                << column;
        const auto& ring = rings.at(groove.at(u"RingNo"_s));
        for (const char* column : {"P", "A", "B", "H", "C", "R1"})
            EXPECT_TRUE(
                shown[u"R "_s + QString::fromUtf8(column)].startsWith(ring.at(QString::fromUtf8(column)) + u" mm"_s))
                << column;
        EXPECT_TRUE(shown[u"螺栓 螺柱长度"_s].startsWith(studs.at(key).at(u"RJ"_s) + u" mm"_s));
        // Uses count() because operator[] would add the very name whose absence is checked.
        EXPECT_EQ(shown.count(u"缺少数据 FlatGasket"_s), 0u);
    }
}

TEST(JointWindow, FollowsItsPagesFindsAndSaysWhatADatabaseWithoutTheJointLacks) {
    // The small fixture table: the flange table alone.
    OpenWindow open;
    open.showPage("Flange");
    open.chooseRow("Flange", u"2.0"_s, u"15"_s, u"RF"_s);
    open.click("Flangefind");
    ui::JointDialog& dialog = OpenedJointDialog(open);
    EXPECT_EQ(dialog.objectName(), u"jointDialog"_s);
    // The map is const, so the loop uses at(), which throws if a table is not named at all.
    const auto shown = Shown(Named<QTableWidget>(dialog, "jointValues"));
    for (const char* table : {"FlatGasket", "SpiralWound", "RJGroove", "RJRing", "StudLength"})
        EXPECT_EQ(shown.at(u"缺少数据 "_s + QString::fromUtf8(table)), u"the database lacks this table"_s) << table;
    const QString first = Named<QLabel>(dialog, "jointHeading").text();

    // The fixture's studs are metric: the metric reference stress.
    EXPECT_EQ(Named<QDoubleSpinBox>(dialog, "boltStress").value(), 345);
    EXPECT_EQ(Named<QDoubleSpinBox>(dialog, "boltStress").suffix(), u" MPa"_s);

    // Another find on the page: the open dialog shows its row.
    open.chooseRow("Flange", u"5.0"_s, u"15"_s, u"RF"_s);
    // Ctrl+J is not pressed again: the find alone has to update the open dialog.
    open.click("Flangefind");
    // The lines below use the old reference, so the test stops here if the dialog has been closed
    // or replaced.
    ASSERT_EQ(ui::OpenJointDialog(open.window()), &dialog);
    EXPECT_NE(Named<QLabel>(dialog, "jointHeading").text(), first);
    EXPECT_TRUE(Named<QLabel>(dialog, "jointHeading").text().contains(u"Class 300"_s));
}

}  // namespace
}  // namespace ui_testing
