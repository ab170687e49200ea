#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lookup {

// What a value is, as an engineer reads it: the standard's symbol where it has one (D, K, n...; empty for the
// bolting and the weights, which are named in words), the Chinese and the English name, and the unit (empty
// for a count or a designation without one). The one source of the names that tooltips, copied results, the
// data sheet and the table's headings show.
struct Names {
    std::string_view symbol;
    std::string_view chinese;
    std::string_view english;
    std::string_view unit;
};

// The names of one column of the dimension table.
struct ColumnName {
    std::string_view column;
    Names names;
};

// Every column of the table, keys first, in the order of the shipped source.
std::span<const ColumnName> ColumnNames();

// The columns the other flange types' tables add to HG20615's, in the order of their shipped sources.
std::span<const ColumnName> TypeColumnNames();

// The names of a column of HG20615 or of another type's table, its name matched without regard to ASCII letter
// case. Throws std::out_of_range for a column no table has.
const Names& NameOfColumn(std::string_view column);

// What the window shows besides single columns.
enum class Subject {
    Standard,
    Type,
    // The rating and the size a row is found by, in either designation.
    Rating,
    Size,
    WeldNeckFlange,
    BlindFlange,
    SlipOnFlange,
    SocketWeldFlange,
    ThreadedFlange,
    LapJointFlange,
    // A page's drawing of its part.
    DimensionDrawing,
    // A flange's stud bolts with two nuts each, and its weight.
    BoltingSet,
    StudBolts,
    Nuts,
    // Where the data come from, and whether the table matched its file's digest.
    Source,
    TableCheck,
};

const Names& NameOf(Subject subject);

// "D — 法兰外径 — outside diameter (mm)"; without a symbol "螺柱重量 — weight of one stud bolt (kg)";
// without a unit "n — 螺栓孔数量 — number of bolt holes".
std::string DescribeColumn(const Names& names);

// A pick list that takes either designation of one key, the metric one and the imperial one: "PN (MPa) / Class —
// 公称压力 / 压力等级 — nominal pressure / pressure class".
std::string DescribeDesignations(const Names& metric, const Names& imperial);

// The symbol, or the Chinese name where there is none: the short heading of a value.
std::string_view ShortName(const Names& names);

// "Chinese English", the two names of a subject side by side: "法兰盖 blind flange".
std::string BothNames(const Names& names);

}  // namespace lookup
