#include "lookup/window_controls.h"

namespace lookup {

WindowControls FindControls(ControlFinder& finder, MessageBox& messages, std::span<const PageDescription> pages) {
    WindowControls found{.pages = {}, .messages = messages};
    found.pages.reserve(pages.size());
    for (const PageDescription& page : pages) {
        const PageControlNames& names = page.controls;
        PageControls& controls = found.pages.emplace_back(PageControls{
            .page = page,
            .standard = finder.pickList(names.standard),
            .rating = finder.pickList(names.rating),
            .size = finder.pickList(names.size),
            .facing = finder.pickList(names.facing),
            .inchOption = finder.optionButton(names.inchOption),
            .picture = finder.pictureBox(names.picture),
            .readouts = {},
        });
        for (const ReadoutColumn& readout : page.readouts) {
            controls.readouts.emplace_back(finder.readoutBox(readout.box));
        }
    }
    return found;
}

}  // namespace lookup
