#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/table_check/table_text.h"

namespace types {

// What the tables of the slip-on, socket-welding, threaded and lap-joint flanges are made from.
struct TypeSources {
    db::TableText hg20615;  // the weld-neck table: keys and the dimensions every type shares
    // What each type adds, per class: "150" holds other_types_class150.csv.
    std::map<std::string, db::TableText> otherTypesByClass;
    db::TableText pipeDiameters;  // per DN, HG20615's pipe outside diameter beside B16.5's
    db::TableText doubts;         // cells of the sources that rest on an unresolved disagreement or one source
};

// Reads the weld-neck table's CSV and, from the reference folder, other_types_class*.csv,
// hg20615_dn_nps_od.csv and doubts.csv. Throws std::runtime_error naming a file that cannot be read.
TypeSources ReadTypeSources(const std::filesystem::path& hg20615Csv, const std::filesystem::path& referenceFolder);

struct NamedTable {
    std::string name;
    db::TableText table;
};

// The four type tables, HG20615SO, HG20615SW, HG20615TH and HG20615LJ, one row for each class and size where the
// type exists, then HG20615Marks: one row for each cell of those tables that is empty because its value is not
// known for HG20615, or that rests on a doubtful source, with the kind of mark and its reason. Throws
// std::runtime_error when a source lacks a column, a row of the weld-neck table or a number the tables need.
std::vector<NamedTable> BuildTypeTables(const TypeSources& sources);

}  // namespace types
