#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/found_row.h"
#include "lookup/joint.h"
#include "lookup/joint_choices.h"
#include "lookup/trust_marks.h"

namespace lookup {

// The sections of the joint's lines.
inline constexpr std::string_view kFlatSection = "非金属平垫片 Non-metallic flat gasket (ASME B16.21)";
inline constexpr std::string_view kSpiralSection = "缠绕垫片 Spiral-wound gasket (ASME B16.20)";
inline constexpr std::string_view kGrooveSection = "环槽 Ring-joint groove (ASME B16.5)";
inline constexpr std::string_view kRingSection = "R 型环垫 Type R ring gasket (ASME B16.20)";
inline constexpr std::string_view kBoltingSection = "螺栓 Bolting";
inline constexpr std::string_view kTorqueSection = "扭矩 Torque per stud";
inline constexpr std::string_view kMissingSection = "缺少数据 Missing data";

// One line of the joint as the dialog, the copy and the data sheet show it.
struct JointLine {
    // The part it belongs to: "非金属平垫片 Non-metallic flat gasket (ASME B16.21)" and so on.
    std::string section;
    // The value's symbol and names: "ID 内径 inside diameter".
    std::string name;
    // The value with its unit: "21 mm".
    std::string value;
    std::optional<TrustMark> mark;
};

// The torque per stud for the found row's thread, in the chosen unit; none when the row's thread cannot be read.
struct Torque {
    double value = 0;
    TorqueUnit unit = TorqueUnit::NewtonMetre;
    std::string assumptions;
};
std::optional<BoltThread> ThreadOf(const FoundRow& row);
std::optional<Torque> TorqueOf(const FoundRow& row, const JointChoices& choices);
// The number as the read-out shows it: whole above 1000, one decimal above 100, else two ("1234", "456.7", "67.92").
std::string TorqueNumberText(double value);

// The joint of the found row for a facing: for a raised face the flat and the spiral-wound gasket, for a ring joint
// the groove and its ring; then the stud set (n studs of the facing's length, 2n nuts, their weights), the tables
// of the values shown that changed since they were built, and the tables the database lacks.
std::vector<JointLine> JointValueLines(const FoundRow& row, const Joint& joint, JointFacing facing);
// The section of the lines naming a table that changed since it was built: "数据校验 table check".
std::string JointTableCheckSection();
// The torque per stud and its assumptions; none when the row's thread cannot be read.
std::vector<JointLine> TorqueLines(const FoundRow& row, const JointChoices& choices);
// Both, the torque's lines before the missing tables.
std::vector<JointLine> JointLines(const FoundRow& row, const Joint& joint, const JointChoices& choices);

// The lines joined by newlines, their fields by tabs, a mark's reason in the last field.
std::string JointText(const std::vector<JointLine>& lines);

}  // namespace lookup
