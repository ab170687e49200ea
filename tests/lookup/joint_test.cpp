/*
 * Follows a joint from its source to what a user reads. LookupJoint gathers the rows of one class
 * and size from a joint source, each value with the trust mark its row gives it. JointLines turns
 * the found row, the joint and the choices into named lines, and JointText and JointSheetOf put
 * these into the copied text and the sheet. The earlier tests use a fixture source. The last one
 * works on scratch copies of the shipped database, where an altered table has to be named beside
 * its values.
 */
#include "lookup/joint.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/wqcon_ado.h"
#include "lookup/database_joint_source.h"
#include "lookup/joint_lines.h"
#include "lookup/joint_sheet.h"
#include "lookup/trust_marks.h"
#include "tests/support/fixture_database.h"
#include "tests/support/fixture_joint.h"

namespace {

using lookup::Trust;

TEST(TrustMarks, NameTheMarkOfEachColumn) {
    struct Case {
        const char* marks;
        const char* column;
        std::optional<Trust> trust;
        const char* note;
    };
    // A mark string holds column=mark parts split by semicolons, with or without a space after
    // them, and a colon sets off the note. A star stands for whichever column is asked about, so
    // d3 gets low trust from "*=low". One unreadable part spoils the whole string: asking for P in
    // "S=single;garbage" gives Unresolved, with only the bad part quoted in the note.
    const Case cases[] = {
        {"", "K", std::nullopt, ""},
        {"K=single", "K", Trust::SingleSource, ""},
        {"K=single", "S", std::nullopt, ""},
        {"K=unresolved:127 against 124;S=single", "K", Trust::Unresolved, "127 against 124"},
        {"K=unresolved:127 against 124;S=single", "S", Trust::SingleSource, ""},
        {"K=unresolved:127 against 124; S=single", "S", Trust::SingleSource, ""},
        {"*=low", "d3", Trust::LowTrust, ""},
        // A mark that cannot be read never lets a value pass as sound.
        {"K=doubtful", "P", Trust::Unresolved, "mark not understood: K=doubtful"},
        {"S=single;garbage", "P", Trust::Unresolved, "mark not understood: garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marks) + " / " + c.column);
        const auto mark = lookup::MarkOf(c.marks, c.column);
        ASSERT_EQ(mark.has_value(), c.trust.has_value());
        // Both sides are empty here, so there is no trust or note to compare, and dereferencing
        // either optional would be undefined.
        if (!mark) continue;
        EXPECT_EQ(mark->trust, *c.trust);
        EXPECT_EQ(mark->note, c.note);
    }
    EXPECT_EQ(lookup::MarkReason({Trust::Unresolved, "127 against 124"}),
              "unresolved: the sources disagree (127 against 124)");
}

TEST(Joint, GathersEveryTableOfTheSizeWithItsMarks) {
    const testing_support::FixtureJoint source = testing_support::Class300Nps2AndHalfJoint();
    const lookup::Joint joint = lookup::LookupJoint(source, "300", "2-1/2");
    // An assertion and not an expectation, because the lines below go straight through these
    // optionals.
    ASSERT_TRUE(joint.flatGasket && joint.spiralWound && joint.groove && joint.ring && joint.studLength);
    EXPECT_TRUE(joint.hasGroove());
    EXPECT_TRUE(joint.missingTables.empty());
    EXPECT_EQ(joint.groove->value("P")->text, "101.6");
    // K and P come from the same groove row, yet only K has a mark, which shows that marks belong
    // to single columns and not to rows.
    ASSERT_TRUE(joint.groove->value("K")->mark);
    EXPECT_EQ(joint.groove->value("K")->mark->note, "127 against 124");
    EXPECT_FALSE(joint.groove->value("P")->mark);
    EXPECT_EQ(joint.ring->value("H")->text, "16");
    EXPECT_EQ(joint.studLength->value("RJ")->mark->trust, Trust::SingleSource);
    // An empty cell is no value.
    EXPECT_EQ(joint.studLength->value("MFTG"), nullptr);
}

TEST(Joint, WithoutAGrooveOrWithoutTablesSaysWhatItLacks) {
    // Not const, unlike in the other tests, because its list of tables is cut down further on.
    testing_support::FixtureJoint source = testing_support::Class300Nps2AndHalfJoint();
    // Class 150 in NPS 1/2 has a stud length but neither groove nor ring. A table that is present
    // but has no row for the size leaves its part empty and is not counted as missing.
    const lookup::Joint noGroove = lookup::LookupJoint(source, "150", "1/2");
    EXPECT_FALSE(noGroove.hasGroove());
    EXPECT_FALSE(noGroove.ring);
    EXPECT_TRUE(noGroove.studLength);
    EXPECT_TRUE(noGroove.missingTables.empty());

    // With one table left, the other four must be reported. The vectors are compared element by
    // element, so the order of the names counts too.
    source.tables = {"StudLength"};
    const lookup::Joint partial = lookup::LookupJoint(source, "300", "2-1/2");
    EXPECT_FALSE(partial.flatGasket || partial.spiralWound || partial.groove || partial.ring);
    EXPECT_EQ(partial.missingTables,
              (std::vector<std::string_view>{"FlatGasket", "SpiralWound", "RJGroove", "RJRing"}));
}

// Keys each line by section and name, since a name alone need not be unique across sections. The
// lines are copied, so the map does not depend on the vector passed in. Should two lines share a
// key, emplace keeps the first.
std::map<std::string, lookup::JointLine> ByName(const std::vector<lookup::JointLine>& lines) {
    std::map<std::string, lookup::JointLine> byName;
    for (const lookup::JointLine& line : lines) byName.emplace(line.section + " / " + line.name, line);
    return byName;
}

TEST(JointLines, ShowTheFacingsPartsStudsAndTorque) {
    const testing_support::FixtureJoint source = testing_support::Class300Nps2AndHalfJoint();
    const lookup::FoundRow row = testing_support::Class300Nps2AndHalfRow();
    const lookup::Joint joint = lookup::LookupJoint(source, "300", "2-1/2");
    // The default choices start from the row's own thread, so the row used here must yield one.
    // The facing is left at its default, which the expectations below show to be the raised face.
    lookup::JointChoices choices = lookup::DefaultJointChoices(*lookup::ThreadOf(row));

    const auto rf = ByName(lookup::JointLines(row, joint, choices));
    EXPECT_EQ(rf.at("非金属平垫片 Non-metallic flat gasket (ASME B16.21) / ID 内径 inside diameter").value, "73 mm");
    EXPECT_EQ(rf.at("螺栓 Bolting / 螺柱长度 stud length, raised face").value, "100 mm");
    EXPECT_EQ(rf.at("螺栓 Bolting / 螺纹 thread").value, "3/4 in");
    // Two nuts for each of the eight studs.
    EXPECT_EQ(rf.at("螺栓 Bolting / 2n 螺母数 number of heavy hex nuts").value, "16");
    // 8 × 0.2 + 16 × 0.1.
    EXPECT_EQ(rf.at("螺栓 Bolting / 螺栓组重 weight of the set").value, "3.200 kg");
    // The joint does hold a groove, as the lookup test shows for the same size. The line is absent
    // because of the chosen facing, not for want of data.
    EXPECT_FALSE(rf.contains("环槽 Ring-joint groove (ASME B16.5) / P 节径 pitch diameter"));

    // Row and joint stay the same and only the facing changes, so each difference from the first
    // set of lines comes from that choice.
    choices.facing = lookup::JointFacing::RingJoint;
    const auto rj = ByName(lookup::JointLines(row, joint, choices));
    EXPECT_EQ(rj.at("环槽 Ring-joint groove (ASME B16.5) / 环号 ring number").value, "R26");
    EXPECT_TRUE(rj.at("环槽 Ring-joint groove (ASME B16.5) / K 凸台直径 raised portion diameter").mark);
    EXPECT_EQ(rj.at("R 型环垫 Type R ring gasket (ASME B16.20) / H 八角环高 octagonal height").value, "16 mm");
    const lookup::JointLine& length = rj.at("螺栓 Bolting / 螺柱长度 stud length, ring joint");
    EXPECT_EQ(length.value, "115 mm");
    // The ring-joint length is the RJ value, which has a single-source mark, and the mark has to
    // survive the step from table value to shown line.
    ASSERT_TRUE(length.mark);
    // The longer stud weighs in proportion: 0.2 × 115 / 100, and the set 8 × 0.23 + 16 × 0.1.
    EXPECT_EQ(rj.at("螺栓 Bolting / 螺柱重 one stud").value, "0.230 kg");
    EXPECT_EQ(rj.at("螺栓 Bolting / 螺栓组重 weight of the set").value, "3.440 kg");
    EXPECT_FALSE(rj.contains("非金属平垫片 Non-metallic flat gasket (ASME B16.21) / ID 内径 inside diameter"));

    const std::string assumptions = rj.at("扭矩 Torque per stud / 假定 assumptions").value;
    // Only key phrases are looked for, so the sentences around them may be reworded. A failure
    // prints the phrase that is absent.
    for (const char* words : {"50 ksi", "root area", "0.16", "non-coated", "lubricated", "chosen for each joint"})
        EXPECT_NE(assumptions.find(words), std::string::npos) << words;
}

// A joint table changed by another program after the database was built, through SQLite so that the file stays
// sound, is named where its values are shown: in the dialog's and the copy's lines and on the sheet.
TEST(JointLines, NameAJointTableChangedSinceItWasBuiltWhereItsValuesShow) {
    struct Case {
        const char* table;  // nullptr: the shipped tables, unchanged
        const char* change;
        lookup::JointFacing facing;
        bool named;
    };
    // Each altered table is paired with a facing that shows its values. The two unaltered cases
    // guard against a notice on the tables as shipped.
    const Case cases[] = {
        {nullptr, "", lookup::JointFacing::RaisedFace, false},
        {nullptr, "", lookup::JointFacing::RingJoint, false},
        {"FlatGasket", "OD = OD + 1", lookup::JointFacing::RaisedFace, true},
        {"SpiralWound", "d4 = d4 + 1", lookup::JointFacing::RaisedFace, true},
        {"RJGroove", "E = E + 1", lookup::JointFacing::RingJoint, true},
        {"RJRing", "A = A + 1", lookup::JointFacing::RingJoint, true},
        {"StudLength", "RF = RF + 5", lookup::JointFacing::RaisedFace, true},
        // The ring's values are not shown for a raised face, so its table is not named there.
        {"RJRing", "A = A + 1", lookup::JointFacing::RaisedFace, false},
    };
    const lookup::FoundRow row = testing_support::Class300Nps2AndHalfRow();
    for (const Case& c : cases) {
        const std::string table = c.table ? c.table : "";
        // A new folder and copy for each case, so one case's change cannot reach the next and the
        // shipped file is never written to.
        testing_support::ScratchFolder folder;
        const std::filesystem::path copy = folder.path() / "wqmat.mdb";
        std::filesystem::copy_file(SHIPPED_DATABASE, copy);
        if (c.table) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
            // The row changed need not be the one looked up, because the notice concerns the table
            // as a whole. SQLite also returns SQLITE_OK for an update that matches no row, in
            // which case the missing notice would fail the case further down.
            const std::string update = "UPDATE " + table + " SET " + c.change + " WHERE rowid = 1";
            EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << update;
            // Outside a transaction SQLite commits each statement by itself, so the change is in
            // the file before the connection below opens it.
            sqlite3_close(db);
        }
        db::WqconAdo ado(folder.path());
        ado.ConnectToDatabase();
        const lookup::DatabaseJointSource source(ado);
        const lookup::Joint joint = lookup::LookupJoint(source, "300", "2-1/2");
        lookup::JointChoices choices = lookup::DefaultJointChoices(*lookup::ThreadOf(row));
        choices.facing = c.facing;

        const std::string text = lookup::JointText(lookup::JointLines(row, joint, choices));
        const std::string named = "数据校验 table check\t" + table +
                                  "\t已改动：数据表与建库时的摘要不符 changed since it was built: the table no longer "
                                  "matches its digest\n";
        // A case that expects a notice looks for the full line with its table name. One that
        // expects none looks for the bare label, so a notice about whichever table would fail it.
        EXPECT_EQ(text.find(c.named ? named : "数据校验 table check") != std::string::npos, c.named)
            << table << "\n" << text;

        std::string sheet;
        // Each sheet line gets a newline, so that the expected text, which ends in one, also
        // matches when the notice is the last line.
        for (const std::string& line : lookup::JointSheetOf(row, joint, choices, false).lines) sheet += line + "\n";
        const std::string sheetLine = "数据校验 table check (" + table +
                                      "): 已改动：数据表与建库时的摘要不符 / changed since it was built: the table no "
                                      "longer matches its digest\n";
        EXPECT_EQ(sheet.find(c.named ? sheetLine : "数据校验 table check") != std::string::npos, c.named)
            << table << "\n" << sheet;
    }
}

}  // namespace
