#include <span>

#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

// The controls one lookup reads, and the boxes it fills.
struct WindowBehaviour::LookupPage {
    Page page;
    db::Subject part;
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
    showLookup({Page::Flange, db::Subject::WeldNeckFlange, "Flange", page.FLUnit_in, page.Flangestandard, page.FlangePN,
                page.FlangeDN, page.FlangeFACING, kFlangeReadouts, page.readouts});
}

void WindowBehaviour::ShowBlind() {
    const BlindPage& page = controls_.blind;
    showLookup({Page::Blind, db::Subject::BlindFlange, "blind", page.BLUnit_in, page.Blindstandard, page.BLinDPN,
                page.BLinDDN, page.BLinDFACING, kBlindReadouts, page.readouts});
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

    FoundRow row = ReadFoundRow(*ado_.LookupRecordset, page.part, standard, page.columns);
    row.table = ado_.DbConnection ? ado_.DbConnection->tableState() : db::TableState::Unverified;
    for (std::size_t i = 0; i < page.columns.size(); ++i) {
        std::optional<std::string>& shown = row.values[i].shown;
        bool set = false;
        if (shown) {
            RunStep([&] {
                page.boxes[i].get().setText(*shown);
                set = true;
            });
        }
        if (!set) {
            shown.reset();
        }
    }
    lastFound_[static_cast<std::size_t>(page.page)] = std::move(row);
}

const FoundRow* WindowBehaviour::lastFoundRow(Page page) const {
    const std::optional<FoundRow>& row = lastFound_[static_cast<std::size_t>(page)];
    return row ? &*row : nullptr;
}

}  // namespace lookup
