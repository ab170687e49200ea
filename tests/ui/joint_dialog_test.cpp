#include "ui/joint_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

#include "tests/support/fixture_joint.h"
#include "tests/ui/window_probe.h"

namespace ui_testing {
namespace {

// The dialog over a fixture of the joint's tables, for a row that a test may change as a find would.
struct FixtureDialog {
    QWidget window;
    testing_support::FixtureJoint source = testing_support::Class300Nps2AndHalfJoint();
    lookup::FoundRow row = testing_support::Class300Nps2AndHalfRow();
    ui::JointDialog* dialog = nullptr;

    FixtureDialog() {
        ui::ShowJointDialog(window, source, 0, [this] { return &row; });
        dialog = ui::OpenJointDialog(window);
        if (!dialog) throw std::runtime_error("no joint dialog");
    }
    template <class Widget>
    Widget& named(const char* name) {
        return Named<Widget>(*dialog, name);
    }
    // The value the table shows beside a name, "" when it shows none.
    QTableWidgetItem* valueOf(const QString& name) {
        auto& table = named<QTableWidget>("jointValues");
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.item(r, 0) && table.item(r, 0)->text() == name && table.item(r, 1)) return table.item(r, 1);
        return nullptr;
    }
    QString torque() { return named<QLineEdit>("torqueValue").text(); }
};

TEST(JointDialog, ShowsTheFacingsOfTheSizeAndMarksWhatRestsOnOneSourceOrADisagreement) {
    FixtureDialog open;
    EXPECT_EQ(open.dialog->windowTitle(), "垫片与螺栓 Gasket & bolting");
    EXPECT_FALSE(open.dialog->isModal());
    auto& facing = open.named<QComboBox>("jointFacing");
    EXPECT_EQ(Items(facing), (QStringList{"RF 突面", "RJ 环连接面"}));
    EXPECT_EQ(open.valueOf("OD 外径 outside diameter")->text(), "149 mm");
    EXPECT_EQ(open.valueOf("d4 定位环外径 centering ring outside diameter")->text(), "149.4 mm");
    EXPECT_EQ(open.valueOf("螺柱长度 stud length, raised face")->text(), "100 mm");
    EXPECT_EQ(open.valueOf("螺栓组重 weight of the set")->text(), "3.200 kg");
    EXPECT_EQ(open.valueOf("P 节径 pitch diameter"), nullptr);

    facing.setCurrentIndex(1);
    EXPECT_EQ(open.valueOf("环号 ring number")->text(), "R26");
    QTableWidgetItem* k = open.valueOf("K 凸台直径 raised portion diameter");
    EXPECT_EQ(k->text(), "127 mm *");
    EXPECT_EQ(k->toolTip(), "unresolved: the sources disagree (127 against 124)");
    EXPECT_EQ(open.valueOf("H 八角环高 octagonal height")->text(), "16 mm");
    QTableWidgetItem* length = open.valueOf("螺柱长度 stud length, ring joint");
    EXPECT_EQ(length->text(), "115 mm *");
    EXPECT_TRUE(length->toolTip().startsWith("single source"));
    EXPECT_EQ(open.valueOf("OD 外径 outside diameter"), nullptr);

    // A find of a size without a groove: raised face only, and the dialog follows it.
    open.row.flangeClass = "150";
    open.row.nps = "1/2";
    open.dialog->follow();
    EXPECT_EQ(Items(facing), QStringList{"RF 突面"});
    EXPECT_EQ(open.valueOf("螺柱长度 stud length, raised face")->text(), "55 mm");
    EXPECT_EQ(open.valueOf("环号 ring number"), nullptr);
}

TEST(JointDialog, SaysWhichTablesTheDatabaseLacks) {
    FixtureDialog open;
    open.source.tables = {"StudLength"};
    open.row.nps = "3";
    open.dialog->follow();
    for (const char* table : {"FlatGasket", "SpiralWound", "RJGroove", "RJRing"})
        EXPECT_EQ(open.valueOf(table)->text(), "the database lacks this table") << table;
    EXPECT_EQ(Items(open.named<QComboBox>("jointFacing")), QStringList{"RF 突面"});
}

// 3/4-10 UNC: root area 0.302001 in²; at 50 ksi F = 15100.0 lb. Friction 0.16 gives K = 0.218930 (lead 0.40425 mm,
// thread 0.16 × 17.40022 / 1.73205 = 1.60736 mm, nut face 0.16 × 26.9875 / 2 = 2.15900 mm, over D = 19.05 mm),
// T = 0.218930 × 15100.0 × 0.75 / 12 = 206.6 lbf·ft = 280.1 N·m = 28.57 kgf·m; friction 0.12 gives K = 0.169503,
// 160.0 lbf·ft. At 40 ksi with K typed as 0.2: 0.2 × 40000 × 0.302001 × 0.75 / 12 = 151.0 lbf·ft = 204.7 N·m
// = 20.88 kgf·m.
TEST(JointDialog, ComputesTheTorqueInEveryUnitAtTheDefaultsAndAfterEdits) {
    FixtureDialog open;
    auto& stress = open.named<QDoubleSpinBox>("boltStress");
    auto& coating = open.named<QComboBox>("boltCoating");
    auto& nutFactor = open.named<QDoubleSpinBox>("nutFactor");
    auto& unit = open.named<QComboBox>("torqueUnit");
    EXPECT_EQ(stress.value(), 50);
    EXPECT_EQ(stress.suffix(), " ksi");
    EXPECT_EQ(coating.currentIndex(), 0);
    EXPECT_NEAR(nutFactor.value(), 0.219, 1e-9);
    EXPECT_EQ(Items(unit), (QStringList{"N·m", "kgf·m", "lbf·ft"}));

    struct Step {
        std::function<void()> edit;
        QString newtonMetres;
        QString kilogramForceMetres;
        QString poundForceFeet;
    };
    const Step steps[] = {
        {[] {}, "280.1", "28.57", "206.6"},
        {[&] { coating.setCurrentIndex(1); }, "216.9", "22.12", "160.0"},
        {[&] {
             stress.setValue(40);
             nutFactor.setValue(0.2);
         },
         "204.7", "20.88", "151.0"},
    };
    for (const Step& step : steps) {
        step.edit();
        unit.setCurrentIndex(0);
        EXPECT_EQ(open.torque(), step.newtonMetres);
        unit.setCurrentIndex(1);
        EXPECT_EQ(open.torque(), step.kilogramForceMetres);
        unit.setCurrentIndex(2);
        EXPECT_EQ(open.torque(), step.poundForceFeet);
    }
    // A typed nut factor is the user's own, and the assumptions say so.
    EXPECT_EQ(coating.currentIndex(), 2);
    const QString assumptions = open.named<QLabel>("torqueAssumptions").text();
    EXPECT_TRUE(assumptions.contains("40 ksi")) << assumptions.toStdString();
    EXPECT_TRUE(assumptions.contains("K = 0.200, as entered")) << assumptions.toStdString();
    EXPECT_TRUE(assumptions.contains("lubricated")) << assumptions.toStdString();
    EXPECT_TRUE(assumptions.contains("chosen for each joint")) << assumptions.toStdString();

    // Back to a friction: its nut factor again.
    coating.setCurrentIndex(0);
    EXPECT_NEAR(nutFactor.value(), 0.219, 1e-9);
}

TEST(JointDialog, CopiesTheJointAsTextAndAsATable) {
    FixtureDialog open;
    open.named<QComboBox>("jointFacing").setCurrentIndex(1);
    open.dialog->show();
    QApplication::setActiveWindow(open.dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.dialog));
    auto& copy = Named<QAction>(*open.dialog, "copyJoint");
    EXPECT_EQ(copy.shortcut(), QKeySequence("Ctrl+Shift+C"));
    QTest::keyClick(open.dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.front(), "HG/T 20615-2009  PN 50 (5.0 MPa) / Class 300  DN 65 / NPS 2-1/2");
    EXPECT_TRUE(
        lines.contains("环槽 Ring-joint groove (ASME B16.5)\tK 凸台直径 raised portion diameter\t127 mm\t"
                       "unresolved: the sources disagree (127 against 124)"))
        << data->text().toStdString();
    EXPECT_TRUE(lines.contains("扭矩 Torque per stud\tT 扭矩 target torque\t280.1 N·m")) << data->text().toStdString();
    EXPECT_TRUE(
        data->html().contains("<td>R 型环垫 Type R ring gasket (ASME B16.20)</td><td>H 八角环高 octagonal "
                              "height</td><td>16 mm</td><td></td>"))
        << data->html().toStdString();
}

}  // namespace
}  // namespace ui_testing
