#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "lookup/row_loop.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::UserForm_Initialize() {
    ado_.ConnectToDatabase(controls_.messages);
    BlindPage& blind = controls_.blind;
    FlangePage& flange = controls_.Flange;

    // Each query's values go to the blind page's list, then to the flange page's.
    const auto fillBothPages = [this](const db::Query& query, std::string_view column, PickList& blindList,
                                      PickList& flangeList) {
        db::Recordset& cursor = ado_.ReplaceLookupRecordset();
        RunStep([&] { cursor.open(query, ado_.connection()); });
        ForEachRow(cursor, [&] {
            RunStep([&] { blindList.addItem(cursor.value(column).toText()); });
            RunStep([&] { flangeList.addItem(cursor.value(column).toText()); });
        });
    };
    const db::hg20615::Queries& queries = db::hg20615::TheQueries();
    fillBothPages(queries.distinctPn, db::hg20615::kFLPN, blind.BLinDPN, flange.FlangePN);
    fillBothPages(queries.dnInOrder, db::hg20615::kFLDN, blind.BLinDDN, flange.FlangeDN);

    RunStep([&] { blind.BLinDFACING.addItem("RF"); });
    RunStep([&] { flange.FlangeFACING.addItem("RF"); });
}

}  // namespace lookup
