#pragma once

#include <string>
#include <vector>

#include "lookup/found_row.h"
#include "lookup/joint.h"
#include "lookup/joint_choices.h"

namespace lookup {

// The block "垫片与螺栓 Gasket and bolting" of a data sheet, one paragraph a line: for a raised face the flat and
// the spiral-wound gasket, for a ring joint the groove and its ring, each value by its symbol and marked "*" where it
// rests on one source, the low-trust source or a disagreement; the stud set; the torque per stud with its
// assumptions; which choices of the joint dialog it follows, when it does; the reasons of the marks; the tables of
// the values shown that changed since they were built; the tables the database lacks.
struct JointSheet {
    std::vector<std::string> lines;
    // The assumptions of the torque, a paragraph of their own.
    std::string assumptions;
};

inline constexpr std::string_view kJointSheetHeading = "垫片与螺栓 Gasket and bolting";

// `chosen` says whether the choices are the joint dialog's rather than the defaults.
JointSheet JointSheetOf(const FoundRow& row, const Joint& joint, const JointChoices& choices, bool chosen);

}  // namespace lookup
