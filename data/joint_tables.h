#pragma once

#include <array>
#include <string_view>

#include "data/table_description.h"

namespace db::joint {

// The tables of the whole joint beside HG20615: the ring-joint groove and its ring, the gaskets of the raised
// face and the stud lengths of each facing. All but RJRing are keyed by class and size as HG20615 is (FLClass,
// FLNPS in its "1-1/4" form, FLDN); RJRing is keyed by the ring number alone. Every table carries a column Marks:
// which of the row's values rest on one source, on the low-trust source or on an unresolved disagreement. All are
// optional: a database without them still opens, and the joint says which it lacks.

inline constexpr std::string_view kFLClass = "FLClass";
inline constexpr std::string_view kFLNPS = "FLNPS";
inline constexpr std::string_view kFLDN = "FLDN";
inline constexpr std::string_view kRingNo = "RingNo";
inline constexpr std::string_view kMarks = "Marks";

inline constexpr std::array<std::string_view, 3> kSizeKeys = {kFLClass, kFLNPS, kFLDN};
inline constexpr std::array<std::string_view, 1> kRingKeys = {kRingNo};

inline constexpr std::string_view kRJGroove = "RJGroove";
inline constexpr std::array<std::string_view, 7> kRJGrooveValues = {kRingNo, "P", "E", "F", "R", "K", "S"};

inline constexpr std::string_view kRJRing = "RJRing";
inline constexpr std::array<std::string_view, 6> kRJRingValues = {"P", "A", "B", "H", "C", "R1"};

inline constexpr std::string_view kFlatGasket = "FlatGasket";
inline constexpr std::array<std::string_view, 2> kFlatGasketValues = {"ID", "OD"};

inline constexpr std::string_view kSpiralWound = "SpiralWound";
inline constexpr std::array<std::string_view, 4> kSpiralWoundValues = {"d1", "d2", "d3", "d4"};

inline constexpr std::string_view kStudLength = "StudLength";
inline constexpr std::string_view kRF = "RF";
inline constexpr std::string_view kRJ = "RJ";
inline constexpr std::array<std::string_view, 3> kStudLengthValues = {kRF, kRJ, "MFTG"};

// Every column of each table, keys first, in the order of its source in assets/joint/.
inline constexpr std::array<ColumnSpec, 11> kRJGrooveColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {kRingNo, ColumnType::Text},
    {"P", ColumnType::Real},
    {"E", ColumnType::Real},
    {"F", ColumnType::Real},
    {"R", ColumnType::Real},
    {"K", ColumnType::Real},
    {"S", ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 8> kRJRingColumns = {{
    {kRingNo, ColumnType::Text},
    {"P", ColumnType::Real},
    {"A", ColumnType::Real},
    {"B", ColumnType::Real},
    {"H", ColumnType::Real},
    {"C", ColumnType::Real},
    {"R1", ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 6> kFlatGasketColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {"ID", ColumnType::Real},
    {"OD", ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 8> kSpiralWoundColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {"d1", ColumnType::Real},
    {"d2", ColumnType::Real},
    {"d3", ColumnType::Real},
    {"d4", ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 7> kStudLengthColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {kRF, ColumnType::Real},
    {kRJ, ColumnType::Real},
    {"MFTG", ColumnType::Real},
    {kMarks, ColumnType::Text},
}};

inline constexpr TableDescription kRJGrooveTable{kRJGroove, kSizeKeys, kRJGrooveColumns, true};
inline constexpr TableDescription kRJRingTable{kRJRing, kRingKeys, kRJRingColumns, true};
inline constexpr TableDescription kFlatGasketTable{kFlatGasket, kSizeKeys, kFlatGasketColumns, true};
inline constexpr TableDescription kSpiralWoundTable{kSpiralWound, kSizeKeys, kSpiralWoundColumns, true};
inline constexpr TableDescription kStudLengthTable{kStudLength, kSizeKeys, kStudLengthColumns, true};

inline constexpr std::array<TableDescription, 5> kTables = {kFlatGasketTable, kSpiralWoundTable, kRJGrooveTable,
                                                            kRJRingTable, kStudLengthTable};

}  // namespace db::joint
