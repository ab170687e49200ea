#include "lookup/window_controls.h"

#include <utility>

namespace lookup {
namespace {

template <std::size_t Count>
ReadoutBoxes<Count> FindReadouts(ControlFinder& finder, const std::array<ReadoutColumn, Count>& columns) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return ReadoutBoxes<Count>{std::ref(finder.readoutBox(columns[Index].box))...};
    }
    (std::make_index_sequence<Count>());
}

}  // namespace

WindowControls FindControls(ControlFinder& finder, db::MessageBox& messages) {
    return {
        .Flange =
            {
                .Flangestandard = finder.pickList("Flangestandard"),
                .FlangePN = finder.pickList("FlangePN"),
                .FlangeDN = finder.pickList("FlangeDN"),
                .FlangeFACING = finder.pickList("FlangeFACING"),
                .FLUnit_in = finder.optionButton("FLUnit_in"),
                .FlangePic = finder.pictureBox("FlangePic"),
                .readouts = FindReadouts(finder, kFlangeReadouts),
            },
        .blind =
            {
                .Blindstandard = finder.pickList("Blindstandard"),
                .BLinDPN = finder.pickList("BLinDPN"),
                .BLinDDN = finder.pickList("BLinDDN"),
                .BLinDFACING = finder.pickList("BLinDFACING"),
                .BLUnit_in = finder.optionButton("BLUnit_in"),
                .BlindPic = finder.pictureBox("BlindPic"),
                .readouts = FindReadouts(finder, kBlindReadouts),
            },
        .messages = messages,
    };
}

}  // namespace lookup
