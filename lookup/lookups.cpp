#include <span>

#include "data/hg20615_table.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

// The controls one lookup reads, and the boxes it fills.
struct WindowBehaviour::LookupPage {
    Page page;
    db::Subject part;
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
    showLookup({Page::Flange, db::Subject::WeldNeckFlange, page.FLUnit_in, page.Flangestandard, page.FlangePN,
                page.FlangeDN, page.FlangeFACING, kFlangeReadouts, page.readouts});
}

void WindowBehaviour::ShowBlind() {
    const BlindPage& page = controls_.blind;
    showLookup({Page::Blind, db::Subject::BlindFlange, page.BLUnit_in, page.Blindstandard, page.BLinDPN, page.BLinDDN,
                page.BLinDFACING, kBlindReadouts, page.readouts});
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

    // OpenQuarterlyWQFLRecordset, keeping the cursor it reports on.
    const db::Recordset* cursor = nullptr;
    RunStep([&] { cursor = &queryRecord(page.rating.value(), page.size.value(), page.facing.value()); });
    if (!cursor || !FoundRows(*cursor)) {
        RunStep([&] { controls_.messages.show("NO find", db::MessageIcon::None, ""); });
        return;
    }

    FoundRow row = ReadFoundRow(*cursor, page.part, standard, page.columns);
    const db::Connection* connection = ado_.openConnection();
    row.table = connection ? connection->tableState(db::hg20615::kName) : db::TableState::Unverified;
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
