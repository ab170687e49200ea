#include "lookup/joint_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "data/hg20615_table.h"
#include "data/joint_tables.h"
#include "data/number_text.h"
#include "lookup/column_names.h"
#include "lookup/result_text.h"

namespace lookup {

namespace {

struct ValueName {
    std::string_view table;
    std::string_view column;
    std::string_view name;
};

// Every value column of the joint's tables, with its Chinese and English name; all are lengths in millimetres
// but the ring number.
constexpr std::array<ValueName, 22> kValueNames = {{
    {db::joint::kFlatGasket, db::joint::kID, "ID 内径 inside diameter"},
    {db::joint::kFlatGasket, db::joint::kOD, "OD 外径 outside diameter"},
    {db::joint::kSpiralWound, db::joint::kD1, "d1 内环内径 inner ring inside diameter"},
    {db::joint::kSpiralWound, db::joint::kD2, "d2 缠绕内径 winding inside diameter"},
    {db::joint::kSpiralWound, db::joint::kD3, "d3 缠绕外径 winding outside diameter"},
    {db::joint::kSpiralWound, db::joint::kD4, "d4 定位环外径 centering ring outside diameter"},
    {db::joint::kRJGroove, db::joint::kRingNo, "环号 ring number"},
    {db::joint::kRJGroove, db::joint::kP, "P 节径 pitch diameter"},
    {db::joint::kRJGroove, db::joint::kE, "E 槽深 groove depth"},
    {db::joint::kRJGroove, db::joint::kF, "F 槽宽 groove width"},
    {db::joint::kRJGroove, db::joint::kR, "R 槽底圆角 bottom radius"},
    {db::joint::kRJGroove, db::joint::kK, "K 凸台直径 raised portion diameter"},
    {db::joint::kRJGroove, db::joint::kS, "S 法兰间近似距离 approximate distance between flanges"},
    {db::joint::kRJRing, db::joint::kP, "P 节径 pitch diameter"},
    {db::joint::kRJRing, db::joint::kA, "A 环宽 width"},
    {db::joint::kRJRing, db::joint::kB, "B 椭圆环高 oval height"},
    {db::joint::kRJRing, db::joint::kH, "H 八角环高 octagonal height"},
    {db::joint::kRJRing, db::joint::kC, "C 八角环平面宽 octagonal flat width"},
    {db::joint::kRJRing, db::joint::kR1, "R1 圆角 radius"},
    {db::joint::kStudLength, db::joint::kRF, "螺柱长度 stud length, raised face"},
    {db::joint::kStudLength, db::joint::kRJ, "螺柱长度 stud length, ring joint"},
    {db::joint::kStudLength, db::joint::kMFTG, "螺柱长度 stud length, male-female / tongue-groove"},
}};

std::string NameOf(std::string_view table, std::string_view column) {
    for (const ValueName& each : kValueNames)
        if (each.table == table && each.column == column) return std::string(each.name);
    return std::string(column);
}

std::string Millimetres(const std::string& text) { return text + " mm"; }

// With three decimals, as the outputs give every weight.
std::string Weight(double kilograms) { return WeightText(db::ShortestNumberText(kilograms)) + " kg"; }

void AddPart(std::vector<JointLine>& lines, std::vector<std::string_view>& shownTables, std::string_view section,
             const JointPart& part) {
    shownTables.push_back(part.table);
    for (const JointValue& value : part.values) {
        const bool length = value.column != db::joint::kRingNo;
        lines.push_back({std::string(section), NameOf(part.table, value.column),
                         length ? Millimetres(value.text) : value.text, value.mark});
    }
}

const FoundValue* FoundColumn(const FoundRow& row, std::string_view column) {
    for (const FoundValue& value : row.values)
        if (value.column == column && value.shown) return &value;
    return nullptr;
}

// Returns whether the stud length is the stud table's.
bool AddBolting(std::vector<JointLine>& lines, const FoundRow& row, const Joint& joint, JointFacing facing) {
    const std::string section(kBoltingSection);
    const std::optional<BoltingSet> set = BoltingSetOf(row);
    const FoundValue* thread = FoundColumn(row, db::hg20615::kFLth);
    const FoundValue* rowLength = FoundColumn(row, db::hg20615::kLZR);
    const bool ringJoint = facing == JointFacing::RingJoint;
    const JointValue* tableLength =
        joint.studLength ? joint.studLength->value(ringJoint ? db::joint::kRJ : db::joint::kRF) : nullptr;
    // The raised face's length is HG20615's own where the stud table lacks it; a ring joint's only the table gives.
    std::optional<std::string> length;
    std::optional<TrustMark> lengthMark;
    if (tableLength) {
        length = tableLength->text;
        lengthMark = tableLength->mark;
    } else if (!ringJoint && rowLength) {
        length = *rowLength->shown;
    }
    if (set) lines.push_back({section, "n 螺柱数 number of studs", std::to_string(set->studs), {}});
    if (thread) {
        const ResultLine shown = ValueLine(*thread);
        lines.push_back({section, "螺纹 thread", shown.value + (shown.unit.empty() ? "" : " " + shown.unit), {}});
    }
    if (length)
        lines.push_back({section, NameOf(db::joint::kStudLength, ringJoint ? db::joint::kRJ : db::joint::kRF),
                         Millimetres(*length), lengthMark});
    if (set) lines.push_back({section, "2n 螺母数 number of heavy hex nuts", std::to_string(set->nuts), {}});
    // A stud is threaded over its whole length, so its weight goes with its length.
    const double rfLength = rowLength ? db::ParseNumber(*rowLength->shown).value_or(0) : 0;
    const double facingLength = length ? db::ParseNumber(*length).value_or(0) : 0;
    if (set && row.studWeight && row.nutWeight && rfLength > 0 && facingLength > 0) {
        const double stud = *row.studWeight * facingLength / rfLength;
        lines.push_back({section, "螺柱重 one stud", Weight(stud), {}});
        lines.push_back({section, "螺母重 one nut", Weight(*row.nutWeight), {}});
        lines.push_back(
            {section, "螺栓组重 weight of the set", Weight(set->studs * stud + set->nuts * *row.nutWeight), {}});
    }
    return tableLength != nullptr;
}

}  // namespace

std::optional<BoltThread> ThreadOf(const FoundRow& row) {
    const FoundValue* thread = FoundColumn(row, db::hg20615::kFLth);
    return thread ? ParseBoltThread(*thread->shown) : std::nullopt;
}

std::optional<Torque> TorqueOf(const FoundRow& row, const JointChoices& choices) {
    const std::optional<BoltThread> thread = ThreadOf(row);
    if (!thread) return {};
    const double newtonMetres = TorqueNewtonMetres(*thread, choices.stress, choices.nutFactor);
    return Torque{TorqueInUnit(newtonMetres, choices.unit), choices.unit, TorqueAssumptions(*thread, choices)};
}

std::string TorqueNumberText(double value) {
    const double magnitude = std::abs(value);
    const int decimals = magnitude >= 1000 ? 0 : magnitude >= 100 ? 1 : 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::vector<JointLine> JointValueLines(const FoundRow& row, const Joint& joint, JointFacing facing) {
    std::vector<JointLine> lines;
    std::vector<std::string_view> shownTables;
    if (facing == JointFacing::RaisedFace) {
        if (joint.flatGasket) AddPart(lines, shownTables, kFlatSection, *joint.flatGasket);
        if (joint.spiralWound) AddPart(lines, shownTables, kSpiralSection, *joint.spiralWound);
    } else {
        if (joint.groove) AddPart(lines, shownTables, kGrooveSection, *joint.groove);
        if (joint.ring) AddPart(lines, shownTables, kRingSection, *joint.ring);
    }
    if (AddBolting(lines, row, joint, facing)) shownTables.push_back(db::joint::kStudLength);
    const StateNames changed = NamesOfTableState(db::TableState::ChangedSinceBuilt);
    for (const std::string_view table : joint.changedTables)
        if (std::ranges::find(shownTables, table) != shownTables.end())
            lines.push_back({JointTableCheckSection(), std::string(table),
                             std::string(changed.chinese) + " " + std::string(changed.english),
                             {}});
    for (const std::string_view table : joint.missingTables)
        lines.push_back({std::string(kMissingSection), std::string(table), "the database lacks this table", {}});
    return lines;
}

std::string JointTableCheckSection() { return BothNames(NameOf(Subject::TableCheck)); }

std::vector<JointLine> TorqueLines(const FoundRow& row, const JointChoices& choices) {
    const std::optional<Torque> torque = TorqueOf(row, choices);
    if (!torque) return {};
    const std::string section(kTorqueSection);
    return {{section,
             "T 扭矩 target torque",
             TorqueNumberText(torque->value) + " " + std::string(TorqueUnitName(torque->unit)),
             {}},
            {section, "假定 assumptions", torque->assumptions, {}}};
}

std::vector<JointLine> JointLines(const FoundRow& row, const Joint& joint, const JointChoices& choices) {
    std::vector<JointLine> lines = JointValueLines(row, joint, choices.facing);
    const auto missing =
        std::find_if(lines.begin(), lines.end(), [](const JointLine& line) { return line.section == kMissingSection; });
    const std::vector<JointLine> torque = TorqueLines(row, choices);
    lines.insert(missing, torque.begin(), torque.end());
    return lines;
}

std::string JointText(const std::vector<JointLine>& lines) {
    std::string text;
    for (const JointLine& line : lines) {
        text += line.section + "\t" + line.name + "\t" + line.value;
        if (line.mark) text += "\t" + MarkReason(*line.mark);
        text += '\n';
    }
    return text;
}

}  // namespace lookup
