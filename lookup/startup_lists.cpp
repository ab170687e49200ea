#include "lookup/row_loop.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::UserForm_Initialize() {
    ado_.ConnectToDatabase(controls_.messages);
    BlindPage& blind = controls_.blind;
    FlangePage& flange = controls_.Flange;

    // Each query's values go to the blind page's list, then to the flange page's.
    const auto fillBothPages = [this](const char* sql, const char* column, PickList& blindList, PickList& flangeList) {
        db::Recordset& cursor = ado_.ReplaceLookupRecordset();
        RunStep([&] { cursor.open(sql, ado_.connection()); });
        ForEachRow(cursor, [&] {
            RunStep([&] { blindList.addItem(cursor.value(column).toText()); });
            RunStep([&] { flangeList.addItem(cursor.value(column).toText()); });
        });
    };
    fillBothPages("SELECT distinct FLPN FROM HG20615", "FLPN", blind.BLinDPN, flange.FlangePN);
    fillBothPages("SELECT distinct HG20615.FLDN FROM HG20615 order By HG20615.FLDN", "FLDN", blind.BLinDDN,
                  flange.FlangeDN);

    RunStep([&] { blind.BLinDFACING.addItem("RF"); });
    RunStep([&] { flange.FlangeFACING.addItem("RF"); });
}

}  // namespace lookup
