#pragma once

#include <optional>

#include "lookup/bolt_thread.h"
#include "lookup/bolt_torque.h"

namespace lookup {

enum class JointFacing { RaisedFace, RingJoint };

// What the torque and the shown joint depend on, as the user chose it.
struct JointChoices {
    JointFacing facing = JointFacing::RaisedFace;
    BoltStress stress{};
    // The friction the nut factor was derived from; none when the user typed a nut factor of his own.
    std::optional<BoltCoating> coating = BoltCoating::NonCoated;
    double nutFactor = 0;
    TorqueUnit unit = TorqueUnit::NewtonMetre;
};

// The reference settings for a thread: raised face, the stress of its system, non-coated bolting and the nut factor
// its friction gives, in newton metres.
JointChoices DefaultJointChoices(const BoltThread& thread);

// The assumptions behind a torque, in words: the stress and where it acts, the nut factor and where it comes
// from, the lubricated working surfaces, and that the assembly stress is chosen for each joint.
std::string TorqueAssumptions(const BoltThread& thread, const JointChoices& choices);

}  // namespace lookup
