#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "lookup/row_loop.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::BLUnit_in_Click() { switchUnits("in", controls_.blind.BLinDPN, controls_.blind.BLinDDN); }

void WindowBehaviour::BLUnit_mm_Click() { switchUnits("mm", controls_.blind.BLinDPN, controls_.blind.BLinDDN); }

void WindowBehaviour::FLUnit_in_Click() { switchUnits("in", controls_.Flange.FlangePN, controls_.Flange.FlangeDN); }

void WindowBehaviour::FLUnit_mm_Click() { switchUnits("mm", controls_.Flange.FlangePN, controls_.Flange.FlangeDN); }

void WindowBehaviour::switchUnits(const std::string& unit, PickList& ratingList, PickList& sizeList) {
    UnitType = unit;
    ratingList.clear();
    sizeList.clear();
    ShowPNname(UnitType, ratingList, sizeList);
}

void WindowBehaviour::ShowPNname(const std::string& unitType, PickList& ratingList, PickList& sizeList) {
    const bool imperial = unitType == "in";
    const auto fill = [this](const db::Query& query, std::string_view column, PickList& list) {
        db::Recordset& cursor = ado_.ReplaceListRecordset();
        RunStep([&] { cursor.open(query, ado_.connection()); });
        ForEachRow(cursor, [&] { RunStep([&] { list.addItem(cursor.value(column).toText()); }); });
    };
    namespace table = db::hg20615;
    const table::Queries& queries = table::TheQueries();
    if (imperial) {
        fill(queries.distinctClass, table::kFLClass, ratingList);
        fill(queries.distinctNps, table::kFLNPS, sizeList);
    } else {
        fill(queries.distinctPn, table::kFLPN, ratingList);
        fill(queries.distinctDn, table::kFLDN, sizeList);
    }
}

}  // namespace lookup
