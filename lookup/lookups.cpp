#include <span>

#include "data/format_weight.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

// The controls one lookup reads, and the boxes it fills.
struct WindowBehaviour::LookupPage {
    const char* type;
    const OptionButton& inchOption;
    const PickList& standard;
    const PickList& rating;
    const PickList& size;
    const PickList& facing;
    std::span<const ReadoutColumn> columns;
    // The boxes of `columns`, in their order.
    std::span<const std::reference_wrapper<ReadoutBox>> boxes;
};

void WindowBehaviour::Flangefind_Click() { SHOWFlange(); }

void WindowBehaviour::blindfind_Click() { ShowBlind(); }

void WindowBehaviour::SHOWFlange() {
    const FlangePage& page = controls_.Flange;
    showLookup({"Flange", page.FLUnit_in, page.Flangestandard, page.FlangePN, page.FlangeDN, page.FlangeFACING,
                kFlangeReadouts, page.readouts});
}

void WindowBehaviour::ShowBlind() {
    const BlindPage& page = controls_.blind;
    showLookup({"blind", page.BLUnit_in, page.Blindstandard, page.BLinDPN, page.BLinDDN, page.BLinDFACING,
                kBlindReadouts, page.readouts});
}

void WindowBehaviour::showLookup(const LookupPage& page) {
    UnitType = TrueOrUnknown([&] { return page.inchOption.isSelected(); }) ? "in" : "mm";

    std::string standard;
    RunStep([&] { standard = page.standard.value(); });
    if (standard == "HG20592") {
        RunStep([&] { controls_.messages.show("HOLD", db::MessageIcon::None, ""); });
        return;
    }
    if (standard != "HG20615") {
        return;
    }

    bool found = false;
    RunStep([&] {
        found = OpenQuarterlyWQFLRecordset(page.rating.value(), page.size.value(), page.type, page.facing.value());
    });
    if (!found) {
        RunStep([&] { controls_.messages.show("NO find", db::MessageIcon::None, ""); });
        return;
    }

    for (std::size_t i = 0; i < page.columns.size(); ++i) {
        const ReadoutColumn& readout = page.columns[i];
        RunStep([&] {
            const db::Value& value = ado_.LookupRecordset->value(readout.column);
            page.boxes[i].get().setText(readout.shown == Shown::Weight ? db::FormatWeight(value.toNumber())
                                                                       : value.toText());
        });
    }
}

}  // namespace lookup
