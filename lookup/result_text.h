#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/found_row.h"

// A found row as it leaves the window: copied as text and as a table, printed or exported as a data sheet. The
// names and units come from data/column_names.h.

namespace lookup {

// A key in both designations: "PN 5.0" and "Class 300", "DN 50" and "NPS 2".
struct Designations {
    std::string metric;
    std::string imperial;
};

Designations RatingOf(const FoundRow& row);
Designations SizeOf(const FoundRow& row);

// The flange's n stud bolts, each with two nuts, and their weight n × stud + 2n × nut as FormatWeight shows it.
struct BoltingSet {
    long studs;
    long nuts;
    // None when the row lacks a stud or nut weight.
    std::optional<std::string> weight;
    // "8 螺柱 + 16 螺母" and "8 stud bolts + 16 nuts".
    std::string chinese;
    std::string english;
};

// None when the row gives no whole, positive number of bolt holes.
std::optional<BoltingSet> BoltingSetOf(const FoundRow& row);

// One line of the result: the query's standard, type, rating, size and facing, then every value in the boxes'
// order (symbol or name, Chinese name, English name, value as the box shows it, unit), then the bolting set.
using ResultLine = std::vector<std::string>;
std::vector<ResultLine> ResultLines(const FoundRow& row);

// The lines joined by newlines, their fields by tabs: pasted into a spreadsheet, every field takes a cell.
std::string ResultText(const FoundRow& row);
// The same lines as the rows of an HTML table.
std::string ResultHtml(const FoundRow& row);

// The file a data sheet of the row is proposed under: "HG20615-WN-Class300-NPS2-RF.pdf", "BL" for a blind
// flange. Only letters, digits, '.' and '-' of the row's keys are kept; any other character becomes '_', so a
// key never names another folder.
std::string SheetFileName(const FoundRow& row);

// Where the data comes from, in Chinese and in English.
inline constexpr std::string_view kSourceLineChinese =
    "尺寸依据 HG/T 20615-2009 所采用的 ASME B16.5；重量按尺寸计算，钢材密度 7.85 kg/dm³。制造前请对照标准核实。";
inline constexpr std::string_view kSourceLine =
    "Dimensions of ASME B16.5 as adopted by HG/T 20615-2009; weights computed from the dimensions, steel "
    "7.85 kg/dm³. Verify against the standard before fabrication.";

}  // namespace lookup
