/*
 * Checks the joint dialog by itself, over a fixture joint and without the main window.
 * FixtureDialog gives the dialog that joint and a callback returning a pointer to its own row; a
 * test edits the row or the list of tables in place and calls follow(), which makes the dialog
 * read them again. Widgets are found by object name and compared by the text they show: facings,
 * marked values, lacking tables, torque in three units and the copy on the clipboard.
 */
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

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

// The dialog over a fixture of the joint's tables, for a row that a test may change as a find would.
struct FixtureDialog {
    QWidget window;
    testing_support::FixtureJoint source = testing_support::Class300Nps2AndHalfJoint();
    lookup::FoundRow row = testing_support::Class300Nps2AndHalfRow();
    ui::JointDialog* dialog = nullptr;

    FixtureDialog() {
        // The callback captures this and hands out the address of row, so the fixture must stay
        // where it was built while the dialog is in use. The QWidget member already rules out
        // copying it.
        ui::ShowJointDialog(window, source, 0, [this] { return &row; });
        dialog = ui::OpenJointDialog(window);
        // ASSERT_TRUE cannot be used in a constructor, so a throw ends the test before a null
        // dialog is dereferenced.
        if (!dialog) throw std::runtime_error("no joint dialog");
    }
    template <class Widget>
    Widget& named(const char* name) {
        return Named<Widget>(*dialog, name);
    }
    // The value the table shows beside a name, "" when it shows none.
    QTableWidgetItem* valueOf(const QString& name) {
        // Names stand in column 0, values in column 1. The first row with both the name and a
        // value item wins. No match gives nullptr, so a test that calls text() on the result
        // relies on the name being there.
        auto& table = named<QTableWidget>("jointValues");
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.item(r, 0) && table.item(r, 0)->text() == name && table.item(r, 1)) return table.item(r, 1);
        return nullptr;
    }
    QString torque() { return named<QLineEdit>("torqueValue").text(); }
};

TEST(JointDialog, ShowsTheFacingsOfTheSizeAndMarksWhatRestsOnOneSourceOrADisagreement) {
    FixtureDialog open;
    EXPECT_EQ(open.dialog->windowTitle(), u"垫片与螺栓 Gasket & bolting"_s);
    EXPECT_FALSE(open.dialog->isModal());
    auto& facing = open.named<QComboBox>("jointFacing");
    EXPECT_EQ(Items(facing), (QStringList{u"RF 突面"_s, u"RJ 环连接面"_s}));
    // Comparing the whole text also shows that no " *" mark follows these values.
    EXPECT_EQ(open.valueOf(u"OD 外径 outside diameter"_s)->text(), u"149 mm"_s);
    EXPECT_EQ(open.valueOf(u"d4 定位环外径 centering ring outside diameter"_s)->text(), u"149.4 mm"_s);
    EXPECT_EQ(open.valueOf(u"螺柱长度 stud length, raised face"_s)->text(), u"100 mm"_s);
    EXPECT_EQ(open.valueOf(u"螺栓组重 weight of the set"_s)->text(), u"3.200 kg"_s);
    EXPECT_EQ(open.valueOf(u"P 节径 pitch diameter"_s), nullptr);

    // The box refills the table at once, so the items are looked up again after the change.
    facing.setCurrentIndex(1);
    EXPECT_EQ(open.valueOf(u"环号 ring number"_s)->text(), u"R26"_s);
    QTableWidgetItem* k = open.valueOf(u"K 凸台直径 raised portion diameter"_s);
    EXPECT_EQ(k->text(), u"127 mm *"_s);
    // The mark in the cell says only that there is a reservation; the tooltip carries the reason.
    EXPECT_EQ(k->toolTip(), u"unresolved: the sources disagree (127 against 124)"_s);
    EXPECT_EQ(open.valueOf(u"H 八角环高 octagonal height"_s)->text(), u"16 mm"_s);
    QTableWidgetItem* length = open.valueOf(u"螺柱长度 stud length, ring joint"_s);
    EXPECT_EQ(length->text(), u"115 mm *"_s);
    EXPECT_TRUE(length->toolTip().startsWith(u"single source"_s));
    EXPECT_EQ(open.valueOf(u"OD 外径 outside diameter"_s), nullptr);

    // A find of a size without a groove: raised face only, and the dialog follows it.
    open.row.flangeClass = "150";
    // The callback returns the same address as before, so the dialog learns of these edits only
    // through follow(). The ring-joint facing selected above does not exist for this size, and the
    // dialog has to fall back to the raised face.
    open.row.nps = "1/2";
    open.dialog->follow();
    EXPECT_EQ(Items(facing), QStringList{u"RF 突面"_s});
    EXPECT_EQ(open.valueOf(u"螺柱长度 stud length, raised face"_s)->text(), u"55 mm"_s);
    EXPECT_EQ(open.valueOf(u"环号 ring number"_s), nullptr);
}

TEST(JointDialog, SaysWhichTablesTheDatabaseLacks) {
    FixtureDialog open;
    // StudLength alone remains, so the loop names the four tables now lacking; each is shown as a
    // name with the message as its value.
    open.source.tables = {"StudLength"};
    open.row.nps = "3";
    open.dialog->follow();
    for (const char* table : {"FlatGasket", "SpiralWound", "RJGroove", "RJRing"})
        EXPECT_EQ(open.valueOf(QString::fromUtf8(table))->text(), u"the database lacks this table"_s) << table;
    // Without the groove table the ring-joint facing is not offered.
    EXPECT_EQ(Items(open.named<QComboBox>("jointFacing")), QStringList{u"RF 突面"_s});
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
    EXPECT_EQ(stress.suffix(), u" ksi"_s);
    EXPECT_EQ(coating.currentIndex(), 0);
    // The box shows K to three decimals, but the torque is computed from the unrounded factor:
    // 0.219 × 15100.0 × 0.75 / 12 would give 206.7 lbf·ft, not the 206.6 expected below.
    EXPECT_NEAR(nutFactor.value(), 0.219, 1e-9);
    EXPECT_EQ(Items(unit), (QStringList{u"N·m"_s, u"kgf·m"_s, u"lbf·ft"_s}));

    struct Step {
        std::function<void()> edit;
        QString newtonMetres;
        QString kilogramForceMetres;
        QString poundForceFeet;
    };
    // The edits add up: each acts on the state the one before left. The empty first edit tests the
    // defaults. Results keep four significant figures, hence 280.1 but 28.57.
    const Step steps[] = {
        {[] {}, u"280.1"_s, u"28.57"_s, u"206.6"_s},
        {[&] { coating.setCurrentIndex(1); }, u"216.9"_s, u"22.12"_s, u"160.0"_s},
        {[&] {
             stress.setValue(40);
             nutFactor.setValue(0.2);
         },
         u"204.7"_s, u"20.88"_s, u"151.0"_s},
    };
    for (const Step& step : steps) {
        step.edit();
        // The units follow the order checked above. From the second step on, the edit itself runs
        // with lbf·ft still selected.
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
    EXPECT_TRUE(assumptions.contains(u"40 ksi"_s)) << assumptions.toStdString();
    EXPECT_TRUE(assumptions.contains(u"K = 0.200, as entered"_s)) << assumptions.toStdString();
    EXPECT_TRUE(assumptions.contains(u"lubricated"_s)) << assumptions.toStdString();
    EXPECT_TRUE(assumptions.contains(u"chosen for each joint"_s)) << assumptions.toStdString();

    // Back to a friction: its nut factor again.
    coating.setCurrentIndex(0);
    // K depends on the friction and the thread, not on the stress, so it returns to 0.219 although
    // the stress is still 40 ksi.
    EXPECT_NEAR(nutFactor.value(), 0.219, 1e-9);
}

TEST(JointDialog, CopiesTheJointAsTextAndAsATable) {
    FixtureDialog open;
    // The ring joint must be selected before copying, since the groove and ring lines checked
    // below belong to that facing.
    open.named<QComboBox>("jointFacing").setCurrentIndex(1);
    open.dialog->show();
    QApplication::setActiveWindow(open.dialog);
    // A shortcut fires only in an active window, so without activation the key press below would
    // copy nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(open.dialog));
    auto& copy = Named<QAction>(*open.dialog, "copyJoint");
    EXPECT_EQ(copy.shortcut(), QKeySequence(u"Ctrl+Shift+C"_s));
    QTest::keyClick(open.dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // Fields are section, name, value and note, split by tabs. The value loses its " *" here
    // because the note is spelled out beside it.
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.front(), u"HG/T 20615-2009  PN 50 (5.0 MPa) / Class 300  DN 65 / NPS 2-1/2"_s);
    EXPECT_TRUE(
        lines.contains(u"环槽 Ring-joint groove (ASME B16.5)\tK 凸台直径 raised portion diameter\t127 mm\t"
                       u"unresolved: the sources disagree (127 against 124)"_s))
        << data->text().toStdString();
    // With no note the line ends after the value, while the HTML row below keeps an empty fourth
    // cell.
    EXPECT_TRUE(lines.contains(u"扭矩 Torque per stud\tT 扭矩 target torque\t280.1 N·m"_s))
        << data->text().toStdString();
    EXPECT_TRUE(
        data->html().contains(u"<td>R 型环垫 Type R ring gasket (ASME B16.20)</td><td>H 八角环高 octagonal "
                              u"height</td><td>16 mm</td><td></td>"_s))
        << data->html().toStdString();
}

}  // namespace
}  // namespace ui_testing
