#include "data/hg20615_table.h"
#include "lookup/cell_marks.h"
#include "lookup/facings.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

namespace {

// What a box's tooltip says of a marked value after the box's description: the sign the box shows, unless the
// value is unknown and the box empty, the kind of the mark and its reason.
std::string RemarkOf(const CellMark& mark) {
    const std::string sign = mark.kind == kUnknownMark ? "" : std::string(kMarkSign) + " ";
    return sign + mark.kind + ": " + mark.reason;
}

}  // namespace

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
    if (connection && rules_.marksValues) {
        MarkFoundRow(row, *connection, page.page.table);
    }
    for (std::size_t i = 0; i < page.readouts.size(); ++i) {
        showValue(page.readouts[i].get(), row.values[i]);
    }
    if (rules_.drawingFollowsFoundRow) {
        ShowDrawingOf(page, *cursor, row);
    }
    lastFound_[pageIndex] = std::move(row);
}

void WindowBehaviour::showValue(ReadoutBox& box, FoundValue& value) const {
    const bool unknown = value.mark && value.mark->kind == kUnknownMark;
    if (unknown || (!value.shown && rules_.lackingValueEmptiesBox)) {
        value.shown = "";
    }
    bool set = false;
    if (value.shown) {
        const std::string sign = value.mark && !unknown ? std::string(kMarkSign) : "";
        RunStep([&] {
            box.setText(*value.shown + sign);
            set = true;
        });
    }
    if (!set) {
        value.shown.reset();
    }
    RunStep([&] { box.setRemark(value.mark ? RemarkOf(*value.mark) : ""); });
}

void WindowBehaviour::ShowDrawingOf(const PageControls& page, const db::Recordset& cursor, FoundRow& row) {
    std::optional<double> height;
    RunStep([&] { height = cursor.value(db::hg20615::kFLf1).toNumber(); });
    const Facing* facing = FindFacing(row.facing);
    if (facing && height) {
        row.drawing = FacingDrawingFile(page.page, *facing, RaisedFaceDrawingOfHeight(*height));
    }
    RunStep([&] { page.picture.loadPicture(row.drawing); });
}

const FoundRow* WindowBehaviour::lastFoundRow(std::size_t page) const {
    const std::optional<FoundRow>& row = lastFound_.at(page);
    return row ? &*row : nullptr;
}

}  // namespace lookup
