#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "data/message_box.h"
#include "lookup/controls.h"
#include "lookup/readout_columns.h"

namespace lookup {

// The controls of the window that the behaviour reads and writes, found once, when the window is built: each
// page's as a struct of typed references, so that the handlers name them at compile time. Members carry the
// controls' names.

template <std::size_t Count>
using ReadoutBoxes = std::array<std::reference_wrapper<ReadoutBox>, Count>;

struct FlangePage {
    PickList& Flangestandard;
    PickList& FlangePN;
    PickList& FlangeDN;
    PickList& FlangeFACING;
    OptionButton& FLUnit_in;
    PictureBox& FlangePic;
    // The boxes of kFlangeReadouts, in its order.
    ReadoutBoxes<kFlangeReadouts.size()> readouts;
};

struct BlindPage {
    PickList& Blindstandard;
    PickList& BLinDPN;
    PickList& BLinDDN;
    PickList& BLinDFACING;
    OptionButton& BLUnit_in;
    PictureBox& BlindPic;
    // The boxes of kBlindReadouts, in its order.
    ReadoutBoxes<kBlindReadouts.size()> readouts;
};

struct WindowControls {
    FlangePage Flange;
    BlindPage blind;
    db::MessageBox& messages;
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

// Every control the behaviour uses, found by its name. A name the window lacks fails here, at start.
WindowControls FindControls(ControlFinder& finder, db::MessageBox& messages);

}  // namespace lookup
