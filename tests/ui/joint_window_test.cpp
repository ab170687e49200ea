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

namespace ui_testing {
namespace {

// The committed source of one of the joint's tables, by its keys ("300 2-1/2", or the ring number for RJRing).
std::map<QString, std::map<QString, QString>> Source(std::string_view table) {
    std::ifstream in(std::string(HGFLANGE_JOINT_CSV_FOLDER) + "/" + std::string(table) + ".csv");
    EXPECT_TRUE(in) << table;
    const db::TableText text = db::ReadTableCsv(in);
    std::map<QString, std::map<QString, QString>> rows;
    for (const auto& row : text.rows) {
        std::map<QString, QString> cells;
        for (std::size_t c = 0; c < text.columns.size(); ++c)
            cells[QString::fromStdString(text.columns[c])] = QString::fromStdString(row[c]);
        const QString key = table == db::joint::kRJRing ? cells["RingNo"] : cells["FLClass"] + " " + cells["FLNPS"];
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
        if (!table.item(r, 1)) {
            section = table.item(r, 0)->text().section(' ', 0, 0);
            continue;
        }
        shown[section + " " + table.item(r, 0)->text().section(' ', 0, 0)] = table.item(r, 1)->text();
    }
    return shown;
}

ui::JointDialog& OpenedJointDialog(OpenWindow& open) {
    QTest::keyClick(&open.window(), Qt::Key_J, Qt::ControlModifier);
    ui::JointDialog* dialog = ui::OpenJointDialog(open.window());
    if (!dialog) throw std::runtime_error("Ctrl+J opened no joint dialog");
    return *dialog;
}

TEST(JointWindow, ShowsTheJointOfTheFoundRowOfEveryClassAsTheTablesGiveIt) {
    struct Case {
        const char* pn;
        const char* dn;
        const char* flangeClass;
        const char* nps;
        bool groove;
        bool lowTrustSpiral;
    };
    const Case cases[] = {
        {"2.0", "15", "150", "1/2", false, true},  {"5.0", "65", "300", "2-1/2", true, false},
        {"11.0", "100", "600", "4", true, true},   {"15.0", "200", "900", "8", true, false},
        {"26.0", "300", "1500", "12", true, true}, {"42.0", "150", "2500", "6", true, true},
    };
    const auto flat = Source(db::joint::kFlatGasket);
    const auto spiral = Source(db::joint::kSpiralWound);
    const auto grooves = Source(db::joint::kRJGroove);
    const auto rings = Source(db::joint::kRJRing);
    const auto studs = Source(db::joint::kStudLength);

    OpenWindow open(OpenWindow::Database::Shipped);
    open.showPage("Flange");
    EXPECT_FALSE(Named<QAction>(open.window(), "jointDetails").isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flangeClass);
        const QString key = QString(c.flangeClass) + " " + c.nps;
        open.chooseRow("Flange", c.pn, c.dn, "RF");
        open.click("Flangefind");
        ui::JointDialog& dialog = OpenedJointDialog(open);
        EXPECT_TRUE(Named<QLabel>(dialog, "jointHeading").text().contains("Class " + QString(c.flangeClass)));
        auto& facing = Named<QComboBox>(dialog, "jointFacing");
        EXPECT_EQ(facing.count(), c.groove ? 2 : 1);
        facing.setCurrentIndex(0);
        auto shown = Shown(Named<QTableWidget>(dialog, "jointValues"));
        const QString lowTrust = c.lowTrustSpiral ? " *" : "";
        if (flat.contains(key)) {
            EXPECT_EQ(shown["非金属平垫片 ID"], flat.at(key).at("ID") + " mm");
            EXPECT_EQ(shown["非金属平垫片 OD"], flat.at(key).at("OD") + " mm");
        }
        for (const char* d : {"d1", "d2", "d3", "d4"})
            EXPECT_EQ(shown[QString("缠绕垫片 ") + d], spiral.at(key).at(d) + " mm" + lowTrust) << d;
        EXPECT_EQ(shown["螺栓 螺柱长度"], studs.at(key).at("RF") + " mm");
        if (!c.groove) continue;

        facing.setCurrentIndex(1);
        shown = Shown(Named<QTableWidget>(dialog, "jointValues"));
        const auto& groove = grooves.at(key);
        EXPECT_EQ(shown["环槽 环号"], groove.at("RingNo"));
        for (const char* column : {"P", "E", "F", "R", "K", "S"})
            EXPECT_TRUE(shown[QString("环槽 ") + column].startsWith(groove.at(column) + " mm")) << column;
        const auto& ring = rings.at(groove.at("RingNo"));
        for (const char* column : {"P", "A", "B", "H", "C", "R1"})
            EXPECT_TRUE(shown[QString("R ") + column].startsWith(ring.at(column) + " mm")) << column;
        EXPECT_TRUE(shown["螺栓 螺柱长度"].startsWith(studs.at(key).at("RJ") + " mm"));
        EXPECT_EQ(shown.count("缺少数据 FlatGasket"), 0u);
    }
}

TEST(JointWindow, FollowsItsPagesFindsAndSaysWhatADatabaseWithoutTheJointLacks) {
    // The small fixture table: the flange table alone.
    OpenWindow open;
    open.showPage("Flange");
    open.chooseRow("Flange", "2.0", "15", "RF");
    open.click("Flangefind");
    ui::JointDialog& dialog = OpenedJointDialog(open);
    EXPECT_EQ(dialog.objectName(), "jointDialog");
    const auto shown = Shown(Named<QTableWidget>(dialog, "jointValues"));
    for (const char* table : {"FlatGasket", "SpiralWound", "RJGroove", "RJRing", "StudLength"})
        EXPECT_EQ(shown.at(QString("缺少数据 ") + table), "the database lacks this table") << table;
    const QString first = Named<QLabel>(dialog, "jointHeading").text();

    // The fixture's studs are metric: the metric reference stress.
    EXPECT_EQ(Named<QDoubleSpinBox>(dialog, "boltStress").value(), 345);
    EXPECT_EQ(Named<QDoubleSpinBox>(dialog, "boltStress").suffix(), " MPa");

    // Another find on the page: the open dialog shows its row.
    open.chooseRow("Flange", "5.0", "15", "RF");
    open.click("Flangefind");
    ASSERT_EQ(ui::OpenJointDialog(open.window()), &dialog);
    EXPECT_NE(Named<QLabel>(dialog, "jointHeading").text(), first);
    EXPECT_TRUE(Named<QLabel>(dialog, "jointHeading").text().contains("Class 300"));
}

}  // namespace
}  // namespace ui_testing
