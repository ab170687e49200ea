#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::Flangefind_Click() { SHOWFlange(); }

void WindowBehaviour::blindfind_Click() { ShowBlind(); }

void WindowBehaviour::SHOWFlange() { lookUp(IndexOf(Page::Flange)); }

void WindowBehaviour::ShowBlind() { lookUp(IndexOf(Page::Blind)); }

void WindowBehaviour::lookUp(std::size_t pageIndex) {
    const PageControls& page = controls_.pages.at(pageIndex);
    UnitType = TrueOrUnknown([&] { return page.inchOption.isSelected(); }) ? "in" : "mm";

    std::string standard;
    RunStep([&] { standard = page.standard.value(); });
    if (standard == "HG20592") {
        RunStep([&] { controls_.messages.show("HOLD", MessageIcon::None, ""); });
        return;
    }
    if (standard != "HG20615") {
        return;
    }

    // OpenQuarterlyWQFLRecordset on the page's table, keeping the cursor it reports on.
    const db::Recordset* cursor = nullptr;
    RunStep([&] {
        cursor = &queryRecord(page.page.queries(), page.rating.value(), page.size.value(), page.facing.value());
    });
    if (!cursor || !FoundRows(*cursor)) {
        RunStep([&] { controls_.messages.show("NO find", MessageIcon::None, ""); });
        return;
    }

    FoundRow row = ReadFoundRow(*cursor, page.page, standard);
    const db::Connection* connection = ado_.openConnection();
    row.table = connection ? connection->tableState(page.page.table) : db::TableState::Unverified;
    for (std::size_t i = 0; i < page.readouts.size(); ++i) {
        std::optional<std::string>& shown = row.values[i].shown;
        bool set = false;
        if (shown) {
            RunStep([&] {
                page.readouts[i].get().setText(*shown);
                set = true;
            });
        }
        if (!set) {
            shown.reset();
        }
    }
    lastFound_[pageIndex] = std::move(row);
}

const FoundRow* WindowBehaviour::lastFoundRow(std::size_t page) const {
    const std::optional<FoundRow>& row = lastFound_.at(page);
    return row ? &*row : nullptr;
}

}  // namespace lookup
