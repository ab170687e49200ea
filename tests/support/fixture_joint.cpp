#include "tests/support/fixture_joint.h"

namespace testing_support {

bool FixtureJoint::hasTable(std::string_view table) const { return tables.contains(table); }

std::optional<lookup::JointRow> FixtureJoint::sizeRow(std::string_view table, std::string_view flangeClass,
                                                      std::string_view nps) const {
    if (!hasTable(table)) return std::nullopt;
    const auto row = rows.find(std::tuple{std::string(table), std::string(flangeClass), std::string(nps)});
    return row == rows.end() ? std::nullopt : std::optional(row->second);
}

std::optional<lookup::JointRow> FixtureJoint::ringRow(std::string_view ringNo) const {
    return sizeRow("RJRing", ringNo, "");
}

db::TableState FixtureJoint::tableState(std::string_view table) const {
    return changed.contains(table) ? db::TableState::ChangedSinceBuilt : db::TableState::Verified;
}

FixtureJoint Class300Nps2AndHalfJoint() {
    FixtureJoint source;
    source.rows[{"FlatGasket", "300", "2-1/2"}] = {{"ID", "73"}, {"OD", "149"}, {"Marks", ""}};
    source.rows[{"SpiralWound", "300", "2-1/2"}] = {
        {"d1", "63.5"}, {"d2", "79.2"}, {"d3", "98.6"}, {"d4", "149.4"}, {"Marks", ""}};
    source.rows[{"RJGroove", "300", "2-1/2"}] = {
        {"RingNo", "R26"}, {"P", "101.6"}, {"E", "7.92"}, {"F", "11.91"},
        {"R", "0.8"},      {"K", "127"},   {"S", "6"},    {"Marks", "K=unresolved:127 against 124"}};
    source.rows[{"RJRing", "R26", ""}] = {{"P", "101.6"}, {"A", "11.13"}, {"B", "17.5"}, {"H", "16"},
                                          {"C", "7.75"},  {"R1", "1.5"},  {"Marks", ""}};
    source.rows[{"StudLength", "300", "2-1/2"}] = {{"RF", "100"}, {"RJ", "115"}, {"MFTG", ""}, {"Marks", "RJ=single"}};
    source.rows[{"StudLength", "150", "1/2"}] = {{"RF", "55"}, {"RJ", ""}, {"MFTG", ""}, {"Marks", ""}};
    return source;
}

lookup::FoundRow Class300Nps2AndHalfRow() {
    lookup::FoundRow row;
    row.standard = "HG20615";
    row.pn = "5.0";
    row.flangeClass = "300";
    row.dn = "65";
    row.nps = "2-1/2";
    row.facing = "RF";
    row.values = {{"FLn", "FLn", "8"}, {"Flangeth", "FLth", "3/4"}, {"FlangeLZR", "LZR", "100"}};
    row.boltHoles = 8;
    row.studWeight = 0.2;
    row.nutWeight = 0.1;
    return row;
}

}  // namespace testing_support
