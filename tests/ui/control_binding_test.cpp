#include <gtest/gtest.h>

#include <QLabel>
#include <list>
#include <string_view>
#include <vector>

#include "layout/window_layout.h"
#include "lookup/window_controls.h"
#include "tests/support/fake_controls.h"
#include "tests/ui/program_database.h"
#include "tests/ui/window_probe.h"
#include "ui/widget_finder.h"

using namespace Qt::StringLiterals;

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
    Named<QWidget>(window, broken.control).setObjectName(QString::fromUtf8(broken.control) + u"_renamed"_s);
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

// The window's layout without one control: every page and frame in rows of its own.
class LayoutWithout {
public:
    explicit LayoutWithout(std::string_view missing) : layout_(layout::MainWindowLayout()) {
        for (const layout::PageLayout& page : layout_.pages) {
            pages_.push_back({page.name, page.caption, without(page.controls, missing)});
        }
        for (const layout::FrameLayout& frame : layout_.frames) {
            frames_.push_back({frame.name, without(frame.controls, missing)});
        }
        layout_.pages = pages_;
        layout_.frames = frames_;
    }
    const layout::WindowLayout& layout() const { return layout_; }
    int removed() const { return removed_; }

private:
    std::span<const layout::ControlLayout> without(std::span<const layout::ControlLayout> controls,
                                                   std::string_view missing) {
        std::vector<layout::ControlLayout>& kept = rows_.emplace_back();
        for (const layout::ControlLayout& control : controls) {
            if (control.name == missing) {
                ++removed_;
            } else {
                kept.push_back(control);
            }
        }
        return kept;
    }

    layout::WindowLayout layout_;
    // A list, so that the rows stay where the spans point.
    std::list<std::vector<layout::ControlLayout>> rows_;
    std::vector<layout::PageLayout> pages_;
    std::vector<layout::FrameLayout> frames_;
    int removed_ = 0;
};

// Every control a page description names, the first and last read-out box of each page among them.
std::vector<std::string> DescribedControls() {
    std::vector<std::string> names;
    for (const lookup::PageDescription& page : lookup::kWindowPages) {
        const lookup::PageControlNames& controls = page.controls;
        for (const std::string_view name : {controls.standard, controls.rating, controls.size, controls.facing,
                                            controls.metricOption, controls.inchOption, controls.find, controls.picture,
                                            page.readouts.front().box, page.readouts.back().box}) {
            names.emplace_back(name);
        }
    }
    return names;
}

class LayoutLackingAName : public ::testing::TestWithParam<std::string> {};

// A layout that lacks a control the behaviour or the events need makes a window that fails as it is built, naming
// the control, before it opens any database.
TEST_P(LayoutLackingAName, FailsTheWindowAtStart) {
    const LayoutWithout broken(GetParam());
    ASSERT_EQ(broken.removed(), 1);
    const ScratchProgramFolder folder;
    ui::WindowOptions options = folder.options();
    options.layout = &broken.layout();
    const MessageAnswerer answerer;
    try {
        wqmain2 window(options);
        ADD_FAILURE() << "built without " << GetParam();
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(" named " + GetParam()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(answerer.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(DescribedControls, LayoutLackingAName, ::testing::ValuesIn(DescribedControls()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ui_testing
