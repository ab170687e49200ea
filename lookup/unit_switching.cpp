#include "lookup/row_loop.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::BLUnit_in_Click() { unitClicked(IndexOf(Page::Blind), "in"); }

void WindowBehaviour::BLUnit_mm_Click() { unitClicked(IndexOf(Page::Blind), "mm"); }

void WindowBehaviour::FLUnit_in_Click() { unitClicked(IndexOf(Page::Flange), "in"); }

void WindowBehaviour::FLUnit_mm_Click() { unitClicked(IndexOf(Page::Flange), "mm"); }

void WindowBehaviour::unitClicked(std::size_t pageIndex, const std::string& unit) {
    const PageControls& page = controls_.pages.at(pageIndex);
    UnitType = unit;
    page.rating.clear();
    page.size.clear();
    loadDesignations(page.page.queries(), UnitType, page.rating, page.size);
}

void WindowBehaviour::ShowPNname(const std::string& unitType, PickList& ratingList, PickList& sizeList) {
    loadDesignations(db::hg20615::TheQueries(), unitType, ratingList, sizeList);
}

void WindowBehaviour::loadDesignations(const db::hg20615::Queries& queries, const std::string& unitType,
                                       PickList& ratingList, PickList& sizeList) {
    const auto fill = [this](const db::Query& query, std::string_view column, PickList& list) {
        db::Recordset& cursor = ado_.ReplaceListRecordset();
        RunStep([&] { cursor.open(query, ado_.connection()); });
        ForEachRow(cursor, [&] { RunStep([&] { list.addItem(cursor.value(column).toText()); }); });
    };
    namespace table = db::hg20615;
    if (unitType == "in") {
        fill(queries.distinctClass, table::kFLClass, ratingList);
        fill(queries.distinctNps, table::kFLNPS, sizeList);
    } else {
        fill(queries.distinctPn, table::kFLPN, ratingList);
        fill(queries.distinctDn, table::kFLDN, sizeList);
    }
}

}  // namespace lookup
