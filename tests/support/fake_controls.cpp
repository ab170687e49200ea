#include "tests/support/fake_controls.h"

namespace testing_support {

FakeControls::FakeControls(std::span<const lookup::PageDescription> pages) : pages_(pages) {
    for (const lookup::PageDescription& page : pages) {
        const lookup::PageControlNames& names = page.controls;
        for (const std::string_view name : {names.standard, names.rating, names.size, names.facing}) {
            lists[std::string(name)];
        }
        list(names.standard).shown = "HG20615";
        for (const lookup::ReadoutColumn& readout : page.readouts) {
            boxes[std::string(readout.box)];
        }
        for (const std::string_view name : {names.metricOption, names.inchOption}) {
            options[std::string(name)];
        }
        pictures[std::string(names.picture)];
    }
    // The flange page's hidden box, which no lookup fills.
    boxes["FLWNBS"];
}

std::vector<std::string> FakeControls::texts(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    for (const auto& name : names) {
        result.push_back(box(name).text);
    }
    return result;
}

}  // namespace testing_support
