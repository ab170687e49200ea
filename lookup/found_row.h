#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/recordset.h"
#include "data/table_digest.h"
#include "lookup/column_names.h"
#include "lookup/page_description.h"

namespace lookup {

// A value the table marks as not HG20615's own or as doubtful: the kind of mark ("unknown": HG20615 publishes no
// such value, and the cell is empty; "unresolved": the sources disagree) and the reason, a sentence for the user.
struct CellMark {
    std::string kind;
    std::string reason;
};

// One value of a found row, as its read-out box shows it.
struct FoundValue {
    std::string_view box;
    std::string_view column;
    // The box's text; none when the row gave no value for it, and the box kept what it showed before.
    std::optional<std::string> shown;
    // The table's mark of the cell, where it has one.
    std::optional<CellMark> mark{};
};

// The row that a page's last lookup found, as the lookup showed it: kept until the page's next lookup that finds
// one, whatever is typed into the boxes and lists meanwhile. Copying, printing and exporting act on it.
struct FoundRow {
    Subject part = Subject::WeldNeckFlange;
    std::string standard{};
    // The row's own keys in both designations (empty where the row gives none).
    std::string pn{};
    std::string flangeClass{};
    std::string dn{};
    std::string nps{};
    std::string facing{};
    // The drawing file its page shows for the row's facing and rating ("BlindRF2.jpg"); for a facing of no
    // drawings of its own, the page's design-time drawing.
    std::string drawing{};
    // In the order of the page's read-out boxes.
    std::vector<FoundValue> values{};
    // The numbers behind the bolting set, where the row gives them.
    std::optional<double> boltHoles{};
    std::optional<double> studWeight{};
    std::optional<double> nutWeight{};
    // Whether the table the row came from matched its file's digest.
    db::TableState table = db::TableState::Unverified;
};

// The current row of the cursor as a lookup of the page shows it: its keys, each column of the page's read-out
// boxes as text or, for a weight, through FormatWeight, its drawing, and the numbers of the bolting set. Each value
// is read on its own: one the row lacks, or cannot give as the box shows it, is none, and the others are still
// read. The table's state is left unverified, for the caller that knows the connection to set.
FoundRow ReadFoundRow(const db::Recordset& cursor, const PageDescription& page, const std::string& standard);

}  // namespace lookup
