#include <gtest/gtest.h>

#include <QLabel>

#include "lookup/window_controls.h"
#include "tests/support/fake_controls.h"
#include "tests/ui/window_probe.h"
#include "ui/widget_finder.h"

namespace ui_testing {
namespace {

// A control the behaviour uses, missing from the window or of another kind there: binding the behaviour, which
// the window does as it is built, fails at once and names the control.
struct BrokenName {
    const char* name;
    const char* control;
    bool replacedByALabel;
};

class ControlBinding : public ::testing::TestWithParam<BrokenName> {};

TEST_P(ControlBinding, AControlMissingFromTheWindowFailsAtStart) {
    const BrokenName& broken = GetParam();
    OpenWindow open;
    wqmain2& window = open.window();
    Named<QWidget>(window, broken.control).setObjectName(QString(broken.control) + "_renamed");
    if (broken.replacedByALabel) {
        Named<QLabel>(window, "Label8").setObjectName(broken.control);
    }
    ui::WidgetFinder controls(window);
    testing_support::FakeMessageBox messages;
    try {
        lookup::FindControls(controls, messages);
        ADD_FAILURE() << "bound without " << broken.control;
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(std::string(" named ") + broken.control), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlBinding,
                         ::testing::Values(BrokenName{"PickList", "BLinDDN", false},
                                           BrokenName{"OptionButton", "FLUnit_in", false},
                                           BrokenName{"PictureBox", "BlindPic", false},
                                           BrokenName{"LastReadoutBox", "blindNUTWT", false},
                                           BrokenName{"ReadoutBoxOfAnotherKind", "FLD", true},
                                           BrokenName{"PickListOfAnotherKind", "Flangestandard", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_testing
