#pragma once

// What a text typed into a filter of the table browser names: the keys of a rating (PN, Class) or of a size (DN,
// NPS) in the forms engineers write them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/flange_table.h"

namespace lookup {

// A key as the filters' items and the status line name it: "PN 50 (5.0 MPa)", "Class 300", "DN 50", "NPS 2".
// Empty for an empty key.
std::string KeyName(std::string_view column, std::string_view key);

// A typed designation read against key columns. Each part of the text (parts stand apart as " / " or in
// parentheses, as in "PN 50 (5.0 MPa) / Class 300") must name a key of the row; a part names one by the
// column's own form or, without any marker, by its bare value in every column:
//   FLPN     "PN 50" (bar) or "PN 5.0" (MPa), "5.0 MPa", "50 bar"; bare "5.0" (MPa), "50" (bar or MPa)
//   FLClass  "Class 300", "CL300", "300#", "300 lb"; bare "300"
//   FLDN     "DN 50"; bare "50"
//   FLNPS    "NPS 2", `2"`, "2 in", "1-1/4"; bare "2"
// A value that is no number names a key of the same text, letter case ignored ("Class 150X", "3X").
class DesignationReading {
public:
    // Spaces around the text are ignored; an empty text passes every row.
    DesignationReading(std::string_view text, std::span<const std::string_view> columns);

    bool empty() const { return parts_.empty(); }
    std::size_t partCount() const { return parts_.size(); }

    // True when every part names a key of the row.
    bool passes(const FlangeTable& table, std::size_t row) const;
    // The columns in which a part names the row's key, as indices into the table's columns.
    std::vector<std::size_t> namedColumns(const FlangeTable& table, std::size_t row, std::size_t part) const;

private:
    // One way a part may name a key: a column and the values or the text it holds.
    struct Alternative {
        std::size_t column;
        std::vector<double> numbers;
        std::string text;
        bool names(const TableCell& cell) const;
    };
    using Part = std::vector<Alternative>;

    bool partNames(const Part& part, const FlangeTable& table, std::size_t row) const;

    std::vector<Part> parts_;
};

}  // namespace lookup
