#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lookup/facings.h"
#include "lookup/missing_tables.h"
#include "lookup/row_loop.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::UserForm_Initialize() {
    if (const std::optional<db::ConnectMessage> message = ado_.ConnectToDatabase()) {
        const MessageIcon icon =
            message->kind == db::ConnectMessage::Kind::Failure ? MessageIcon::Critical : MessageIcon::Warning;
        controls_.messages.show(message->text, icon, "ADOCode.ConnectToDatabase", message->details);
    }
    fillLists();
}

void WindowBehaviour::initialiseFromOpenDatabase() {
    fillLists();
    std::vector<PageDescription> pages;
    for (const PageControls& page : controls_.pages) {
        pages.push_back(page.page);
    }
    if (const std::optional<std::string> message = MissingTablesMessage(ado_.openConnection(), pages)) {
        RunStep([&] { controls_.messages.show(*message, MessageIcon::Warning, ""); });
    }
}

void WindowBehaviour::fillLists() {
    // The first page of each table: each table is read once, for every page of it.
    std::vector<const PageDescription*> tables;
    for (const PageControls& page : controls_.pages) {
        if (std::ranges::none_of(tables, [&](const PageDescription* seen) { return seen->table == page.page.table; })) {
            tables.push_back(&page.page);
        }
    }
    for (const PageDescription* table : tables) {
        // Each value goes to the lists of the table's pages, the last page's first: the blind page's before the
        // flange page's.
        const auto fill = [&](const db::Query& query, std::string_view column,
                              PickList& (*listOf)(const PageControls&)) {
            db::Recordset& cursor = ado_.ReplaceLookupRecordset();
            RunStep([&] { cursor.open(query, ado_.connection()); });
            ForEachRow(cursor, [&] {
                for (auto page = controls_.pages.rbegin(); page != controls_.pages.rend(); ++page) {
                    if (page->page.table == table->table) {
                        RunStep([&] { listOf(*page).addItem(cursor.value(column).toText()); });
                    }
                }
            });
        };
        const db::hg20615::Queries& queries = table->queries();
        fill(queries.distinctPn, db::hg20615::kFLPN, [](const PageControls& page) -> PickList& { return page.rating; });
        fill(queries.dnInOrder, db::hg20615::kFLDN, [](const PageControls& page) -> PickList& { return page.size; });
    }

    for (auto page = controls_.pages.rbegin(); page != controls_.pages.rend(); ++page) {
        for (const Facing& facing : kFacings) {
            RunStep([&] { page->facing.addItem(std::string(facing.code)); });
        }
    }
}

}  // namespace lookup
