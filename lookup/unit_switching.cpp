#include "data/table_contract.h"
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
    loadDesignations(page.page.table, UnitType, page.rating, page.size);
}

void WindowBehaviour::ShowPNname(const std::string& unitType, PickList& ratingList, PickList& sizeList) {
    loadDesignations(db::kTableName, unitType, ratingList, sizeList);
}

void WindowBehaviour::loadDesignations(std::string_view table, const std::string& unitType, PickList& ratingList,
                                       PickList& sizeList) {
    const bool imperial = unitType == "in";
    // The SQL is built from the page descriptions' table names and these fixed column names only.
    const auto fill = [&](const std::string& column, PickList& list) {
        db::Recordset& cursor = ado_.ReplaceListRecordset();
        RunStep([&] { cursor.open("SELECT distinct " + column + " FROM " + std::string(table), ado_.connection()); });
        ForEachRow(cursor, [&] { RunStep([&] { list.addItem(cursor.value(column).toText()); }); });
    };
    fill(imperial ? "FLCLASS" : "FLPN", ratingList);
    fill(imperial ? "FLNPS" : "FLDN", sizeList);
}

}  // namespace lookup
