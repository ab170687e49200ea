#include "tests/support/fake_controls.h"

namespace testing_support {

FakeControls::FakeControls() {
    for (const char* name : {"Flangestandard", "FlangePN", "FlangeDN", "FlangeFACING", "Blindstandard", "BLinDPN",
                             "BLinDDN", "BLinDFACING"}) {
        lists[name];
    }
    list("Flangestandard").shown = "HG20615";
    list("Blindstandard").shown = "HG20615";
    for (const auto& readout : lookup::kFlangeReadouts) {
        boxes[std::string(readout.box)];
    }
    for (const auto& readout : lookup::kBlindReadouts) {
        boxes[std::string(readout.box)];
    }
    // The flange page's hidden box, which no lookup fills.
    boxes["FLWNBS"];
    for (const char* name : {"FLUnit_mm", "FLUnit_in", "BLUnit_mm", "BLUnit_in"}) {
        options[name];
    }
    pictures["FlangePic"];
    pictures["BlindPic"];
}

std::vector<std::string> FakeControls::texts(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    for (const auto& name : names) {
        result.push_back(box(name).text);
    }
    return result;
}

}  // namespace testing_support
