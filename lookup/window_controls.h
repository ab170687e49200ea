#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "lookup/message_box.h"
#include "lookup/controls.h"
#include "lookup/page_description.h"

namespace lookup {

// The controls of one page that the behaviour reads and writes, found once, when the window is built, by the
// names its description gives.
struct PageControls {
    const PageDescription& page;
    PickList& standard;
    PickList& rating;
    PickList& size;
    PickList& facing;
    OptionButton& inchOption;
    PictureBox& picture;
    // The boxes of page.readouts, in their order.
    std::vector<std::reference_wrapper<ReadoutBox>> readouts;
};

// Every page's controls, in the order of the pages' descriptions.
struct WindowControls {
    std::vector<PageControls> pages;
    MessageBox& messages;
};

// The window's controls by their names, which are unique across the window; used while the window is built.
// Each throws std::logic_error naming the control when the window has none of that name and kind.
class ControlFinder {
public:
    virtual ~ControlFinder() = default;
    virtual PickList& pickList(std::string_view name) = 0;
    virtual ReadoutBox& readoutBox(std::string_view name) = 0;
    virtual OptionButton& optionButton(std::string_view name) = 0;
    virtual PictureBox& pictureBox(std::string_view name) = 0;
};

// Every control the behaviour uses on the described pages, found by its name. A name the window lacks fails
// here, at start.
WindowControls FindControls(ControlFinder& finder, MessageBox& messages,
                            std::span<const PageDescription> pages = kWindowPages);

}  // namespace lookup
