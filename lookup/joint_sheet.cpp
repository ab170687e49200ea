#include "lookup/joint_sheet.h"

#include <set>

#include "data/joint_tables.h"
#include "lookup/cell_marks.h"
#include "lookup/joint_lines.h"
#include "lookup/result_text.h"

namespace lookup {

namespace {

// "ID 21, OD 48 mm": the part's values by their symbols, the ring number first and without a unit.
std::string Values(const JointPart& part, std::set<std::string>& reasons) {
    std::string text;
    for (const JointValue& value : part.values) {
        if (!text.empty()) text += ", ";
        text += value.column == db::joint::kRingNo ? value.text : std::string(value.column) + " " + value.text;
        if (value.mark) {
            text += kMarkSign;
            reasons.insert(MarkReason(*value.mark));
        }
    }
    return text + " mm";
}

std::string FacingName(JointFacing facing) {
    return facing == JointFacing::RingJoint ? "RJ 环连接面 ring joint" : "RF 突面 raised face";
}

}  // namespace

JointSheet JointSheetOf(const FoundRow& row, const Joint& joint, const JointChoices& choices, bool chosen) {
    JointSheet sheet;
    std::set<std::string> reasons;
    const auto part = [&](std::string_view name, const std::optional<JointPart>& values) {
        if (values) sheet.lines.push_back(std::string(name) + ": " + Values(*values, reasons));
    };
    if (choices.facing == JointFacing::RaisedFace) {
        part(kFlatSection, joint.flatGasket);
        part(kSpiralSection, joint.spiralWound);
    } else {
        part(kGrooveSection, joint.groove);
        part(kRingSection, joint.ring);
    }
    std::string bolting;
    std::string changedTables;
    for (const JointLine& line : JointValueLines(row, joint, choices.facing)) {
        if (line.section == JointTableCheckSection())
            changedTables += (changedTables.empty() ? "" : ", ") + line.name;
        if (line.section != kBoltingSection) continue;
        bolting +=
            (bolting.empty() ? "" : "; ") + line.name + " " + line.value + (line.mark ? std::string(kMarkSign) : "");
        if (line.mark) reasons.insert(MarkReason(*line.mark));
    }
    if (!bolting.empty())
        sheet.lines.push_back(std::string(kBoltingSection) + " (" + FacingName(choices.facing) + "): " + bolting);
    if (const std::optional<Torque> torque = TorqueOf(row, choices)) {
        sheet.lines.push_back(std::string(kTorqueSection) + ": " + TorqueNumberText(torque->value) + " " +
                              std::string(TorqueUnitName(torque->unit)) +
                              (chosen ? " (as chosen in the joint dialog 按垫片与螺栓对话框的选择)"
                                      : " (at the reference defaults 按参考默认值)"));
        sheet.assumptions = torque->assumptions;
    }
    for (const std::string& reason : reasons) sheet.lines.push_back(std::string(kMarkSign) + " " + reason);
    if (!changedTables.empty()) {
        const StateNames changed = NamesOfTableState(db::TableState::ChangedSinceBuilt);
        sheet.lines.push_back(JointTableCheckSection() + " (" + changedTables + "): " + std::string(changed.chinese) +
                              " / " + std::string(changed.english));
    }
    if (!joint.missingTables.empty()) {
        std::string missing;
        for (const std::string_view table : joint.missingTables)
            missing += (missing.empty() ? "" : ", ") + std::string(table);
        sheet.lines.push_back(std::string(kMissingSection) + ": " + missing);
    }
    return sheet;
}

}  // namespace lookup
