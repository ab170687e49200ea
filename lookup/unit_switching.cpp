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
    // The SQL is built from these fixed column names only.
    const auto fill = [this](const std::string& column, PickList& list) {
        db::Recordset& cursor = ado_.ReplaceListRecordset();
        RunStep([&] { cursor.open("SELECT distinct " + column + " FROM HG20615", ado_.connection()); });
        ForEachRow(cursor, [&] { RunStep([&] { list.addItem(cursor.value(column).toText()); }); });
    };
    fill(imperial ? "FLCLASS" : "FLPN", ratingList);
    fill(imperial ? "FLNPS" : "FLDN", sizeList);
}

}  // namespace lookup
