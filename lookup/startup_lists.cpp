#include "lookup/row_loop.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::UserForm_Initialize() {
    ado_.ConnectToDatabase(controls_.messageBox());

    // Each query's values go to the blind page's list, then to the flange page's.
    const auto fillBothPages = [this](const char* sql, const char* column, const char* blindList,
                                      const char* flangeList) {
        db::Recordset& cursor = ado_.ReplaceLookupRecordset();
        RunStep([&] { cursor.open(sql, ado_.connection()); });
        ForEachRow(cursor, [&] {
            RunStep([&] { controls_.pickList(blindList).addItem(cursor.value(column).toText()); });
            RunStep([&] { controls_.pickList(flangeList).addItem(cursor.value(column).toText()); });
        });
    };
    fillBothPages("SELECT distinct FLPN FROM HG20615", "FLPN", "BLinDPN", "FlangePN");
    fillBothPages("SELECT distinct HG20615.FLDN FROM HG20615 order By HG20615.FLDN", "FLDN", "BLinDDN", "FlangeDN");

    RunStep([this] { controls_.pickList("BLinDFACING").addItem("RF"); });
    RunStep([this] { controls_.pickList("FlangeFACING").addItem("RF"); });
}

}  // namespace lookup
