#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "lookup/found_row.h"
#include "lookup/joint.h"

namespace testing_support {

// The joint's tables as a test gives them, any of them missing: rows by table, class and size, RJRing's by its
// ring number with an empty size.
class FixtureJoint : public lookup::JointSource {
public:
    std::set<std::string, std::less<>> tables{"FlatGasket", "SpiralWound", "RJGroove", "RJRing", "StudLength"};
    // The tables that no longer match their digest; the others match theirs.
    std::set<std::string, std::less<>> changed;
    std::map<std::tuple<std::string, std::string, std::string>, lookup::JointRow, std::less<>> rows;

    bool hasTable(std::string_view table) const override;
    std::optional<lookup::JointRow> sizeRow(std::string_view table, std::string_view flangeClass,
                                            std::string_view nps) const override;
    std::optional<lookup::JointRow> ringRow(std::string_view ringNo) const override;
    db::TableState tableState(std::string_view table) const override;
};

// Class 300 NPS 2-1/2 as the reference data gives it (its K unresolved, its ring-joint stud length marked single
// source), and the studs of Class 150 NPS 1/2, which has no ring joint.
FixtureJoint Class300Nps2AndHalfJoint();

// The found row of Class 300 NPS 2-1/2 as the flange page shows it, with the numbers of its bolting: 8 studs 3/4 in,
// 100 mm long, of 0.2 kg, and nuts of 0.1 kg.
lookup::FoundRow Class300Nps2AndHalfRow();

}  // namespace testing_support
