#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/column_names.h"
#include "data/table_digest.h"
#include "lookup/found_row.h"

// A found row as it leaves the window: copied as text and as a table, printed or exported as a data sheet. The
// names and units come from lookup/column_names.h.

namespace lookup {

// The standard the table follows, as outputs name it; file names keep the page's "HG20615".
inline constexpr std::string_view kStandardName = "HG/T 20615-2009";

// The row's rating as the standard names it, "PN 50 (5.0 MPa) / Class 300", and its size, "DN 50 / NPS 2".
std::string RatingNameOf(const FoundRow& row);
std::string SizeNameOf(const FoundRow& row);

// The flange's n stud bolts, each with two nuts, and their weight n × stud + 2n × nut.
struct BoltingSet {
    long studs;
    long nuts;
    // With three decimals; none when the row lacks a stud or nut weight.
    std::optional<std::string> weight;
    // "8 螺柱 + 16 螺母" and "8 stud bolts + 16 nuts".
    std::string chinese;
    std::string english;
};

// None when the row gives no whole, positive number of bolt holes.
std::optional<BoltingSet> BoltingSetOf(const FoundRow& row);

// A weight with exactly three decimals, "0.040", "259.020"; a value that is not a plain decimal number
// ("1e+308", a text) as it stands.
std::string WeightText(std::string_view shown);

// One line of the result: a value's symbol (empty where it has none), Chinese name, English name, value and
// unit, the fields of the copied text and of the data sheet's table alike.
struct ResultLine {
    std::string symbol;
    std::string chinese;
    std::string english;
    std::string value;
    std::string unit;
};

// A value as outputs print it: a weight with three decimals, any other value as its box shows it; the unit of a
// stud thread follows its form, "mm" for "M16", "in" for "5/8". A marked value carries kMarkSign, "69.9*"; a value
// HG20615 does not publish is kUnknownValue, "—" (lookup/cell_marks.h).
ResultLine ValueLine(const FoundValue& value);

// The footnote of a marked value: the sign its value carries, the value's names and the mark's kind and reason:
// "*", "C 法兰厚度 flange thickness", "存疑 unresolved: 69.9 mm kept against 68.8 mm in a second reading".
struct MarkNote {
    std::string sign;
    std::string names;
    std::string reason;
};
// The footnotes of the marked values, in their order.
std::vector<MarkNote> MarkNotesOf(std::span<const FoundValue> values);
// A footnote on one line: "* C 法兰厚度 flange thickness — 存疑 unresolved: 69.9 mm kept against ...".
std::string MarkNoteText(const MarkNote& note);
// The bolting set, named alike on the sheet and in the copy: "螺栓组 bolting set", "4 螺柱 + 8 螺母", ...
ResultLine BoltingSetLine(const BoltingSet& set);

// The row's values in the order the data sheet's drawing reads: D, K, n, L, C, d, f1, N, A, H, then what another
// flange type adds (its bore, socket depth, thread length, counterbore, corner radius), then the weights and the
// bolting.
std::vector<FoundValue> InDrawingOrder(const FoundRow& row);

// What is known of the table a row came from, in Chinese and in English.
struct StateNames {
    std::string_view chinese;
    std::string_view english;
};
StateNames NamesOfTableState(db::TableState state);

// The copied result, line by line, each a list of fields: the standard, type, rating, size and facing, then
// every value in the boxes' order (symbol, Chinese name, English name, value, unit), the bolting set, the
// footnotes of the marked values (sign, names, reason), what a computed weight of another flange type counts, the
// data's source and the table's state.
std::vector<std::vector<std::string>> ResultFields(const FoundRow& row);

// The fields joined by tabs, the lines by newlines: pasted into a spreadsheet, every field takes a cell. A tab or
// line break inside a field becomes a space, so that it never shifts the cells after it.
std::string ResultText(const FoundRow& row);
// The same lines as the rows of an HTML table.
std::string ResultHtml(const FoundRow& row);

// The file a data sheet of the row is proposed under: "HG20615-WN-Class300-NPS2-RF.pdf", the part's code (BL, SO,
// SW, Th, LJ) for the other parts. Only letters, digits, '.' and '-' of the row's keys are kept; any other character
// becomes '_', so a key never names another folder.
std::string SheetFileName(const FoundRow& row);

// Where the data comes from, in Chinese and in English.
inline constexpr std::string_view kSourceLineChinese =
    "尺寸依据 HG/T 20615-2009 所采用的 ASME B16.5；重量按尺寸计算，钢材密度 7.85 kg/dm³。制造前请对照标准核实。";
inline constexpr std::string_view kSourceLine =
    "Dimensions of ASME B16.5 as adopted by HG/T 20615-2009; weights computed from the dimensions, steel "
    "7.85 kg/dm³. Verify against the standard before fabrication.";

// What the weld-neck flange's weight assumes of its bore, in Chinese and in English.
inline constexpr std::string_view kWeldNeckBoreChinese =
    "法兰重量按标准壁厚 (STD, ASME B36.10M) 管子的内径计算；接厚壁管时内径较小，法兰较重。";
inline constexpr std::string_view kWeldNeckBore =
    "The weld-neck flange weight assumes a bore of standard-weight pipe (STD wall, ASME B36.10M); a flange "
    "bored for a heavier wall is heavier.";

// What the weight of a slip-on, socket-welding, threaded or lap-joint flange counts, computed from the row's
// dimensions as the weld-neck flange's is, in Chinese and in English; none for another part.
struct WeightNote {
    std::string chinese;
    std::string english;
};
std::optional<WeightNote> TypeWeightNote(Subject part);

}  // namespace lookup
