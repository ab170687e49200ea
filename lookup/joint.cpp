#include "lookup/joint.h"

#include <span>

#include "data/joint_tables.h"

namespace lookup {

namespace {

JointPart PartOf(std::string_view table, const JointRow& row, std::span<const std::string_view> columns) {
    JointPart part{table, {}};
    const auto marks = row.find(db::joint::kMarks);
    const std::string_view marksText = marks == row.end() ? std::string_view{} : std::string_view{marks->second};
    for (const std::string_view column : columns) {
        const auto cell = row.find(column);
        if (cell == row.end() || cell->second.empty()) continue;
        part.values.push_back({column, cell->second, MarkOf(marksText, column)});
    }
    return part;
}

}  // namespace

const JointValue* JointPart::value(std::string_view column) const {
    for (const JointValue& each : values)
        if (each.column == column) return &each;
    return nullptr;
}

Joint LookupJoint(const JointSource& source, std::string_view flangeClass, std::string_view nps) {
    Joint joint;
    const auto read = [&](std::string_view table, const JointRow& row, std::span<const std::string_view> columns,
                          std::optional<JointPart>& part) {
        part = PartOf(table, row, columns);
        if (source.tableState(table) == db::TableState::ChangedSinceBuilt) joint.changedTables.push_back(table);
    };
    const auto sized = [&](std::string_view table, std::span<const std::string_view> columns,
                           std::optional<JointPart>& part) {
        if (!source.hasTable(table)) {
            joint.missingTables.push_back(table);
            return;
        }
        if (const std::optional<JointRow> row = source.sizeRow(table, flangeClass, nps))
            read(table, *row, columns, part);
    };
    using namespace db::joint;
    sized(kFlatGasket, kFlatGasketValues, joint.flatGasket);
    sized(kSpiralWound, kSpiralWoundValues, joint.spiralWound);
    sized(kRJGroove, kRJGrooveValues, joint.groove);
    if (!source.hasTable(kRJRing)) {
        joint.missingTables.push_back(kRJRing);
    } else if (const JointValue* ringNo = joint.groove ? joint.groove->value(kRingNo) : nullptr) {
        if (const std::optional<JointRow> row = source.ringRow(ringNo->text))
            read(kRJRing, *row, kRJRingValues, joint.ring);
    }
    sized(kStudLength, kStudLengthValues, joint.studLength);
    return joint;
}

}  // namespace lookup
