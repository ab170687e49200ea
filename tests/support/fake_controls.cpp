#include "tests/support/fake_controls.h"

namespace testing_support {

FakeControls::FakeControls() {
    for (const char* name : {"Flangestandard", "FlangePN", "FlangeDN", "FlangeFACING", "Blindstandard", "BLinDPN",
                             "BLinDDN", "BLinDFACING"}) {
        lists[name];
    }
    list("Flangestandard").shown = "HG20615";
    list("Blindstandard").shown = "HG20615";
    for (const char* name : {"FLD", "FLK", "FLn", "FLL", "FLC", "Flfd", "FLf1", "FlangeWT", "Flangeth", "FlangeLZR",
                             "FlangeLZRWT", "FlangeNUTWT", "PIPEdo", "FLWNN", "FLWNH", "FLWNBS", "BlindD", "BLinDK",
                             "BLinDn", "BLinDL", "BLinDC", "BLinDfd", "BLinDf1", "BLinDWT", "BLinDth", "blindLZR",
                             "blindLZRWT", "blindNUTWT"}) {
        boxes[name];
    }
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
