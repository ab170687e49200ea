#include "lookup/joint_choices.h"

#include <cstdio>
#include <string>

#include "data/number_text.h"

namespace lookup {

namespace {

std::string Rounded(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Significant(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

}  // namespace

JointChoices DefaultJointChoices(const BoltThread& thread) {
    JointChoices choices;
    choices.stress = DefaultBoltStress(thread.system);
    choices.nutFactor = NutFactorFromFriction(thread, FrictionCoefficient(BoltCoating::NonCoated));
    return choices;
}

std::string TorqueAssumptions(const BoltThread& thread, const JointChoices& choices) {
    const bool inch = thread.system == ThreadSystem::Inch;
    const std::string area = Significant(RootArea(thread)) + (inch ? " in²" : " mm²");
    const std::string pitch = inch ? std::to_string(static_cast<int>(1 / thread.pitch + 0.5)) + " threads per inch"
                                   : db::ShortestNumberText(thread.pitch) + " mm pitch";
    std::string text = "Target bolt stress " + db::ShortestNumberText(choices.stress.value) + " " +
                       std::string(StressUnitName(choices.stress.system)) + " on the root area of the thread (" + area +
                       ", " + pitch + "); nut factor K = " + Rounded(choices.nutFactor, 3);
    if (choices.coating) {
        text += ", from a coefficient of friction of " + Rounded(FrictionCoefficient(*choices.coating), 2) +
                " on thread and nut face (" +
                (*choices.coating == BoltCoating::NonCoated ? "non-coated bolting" : "new coated bolting") + ")";
    } else {
        text += ", as entered";
    }
    return text +
           "; working surfaces of studs, nuts and flange clean and lubricated. T = K·F·D. The assembly bolt stress "
           "is to be chosen for each joint (gasket, flange and bolt material); these are reference values, not a "
           "rule.";
}

}  // namespace lookup
