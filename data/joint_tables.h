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

// The value columns, by the symbols of their sources: the groove's and the ring's pitch diameter share P.
inline constexpr std::string_view kP = "P";
inline constexpr std::string_view kE = "E";
inline constexpr std::string_view kF = "F";
inline constexpr std::string_view kR = "R";
inline constexpr std::string_view kK = "K";
inline constexpr std::string_view kS = "S";
inline constexpr std::string_view kA = "A";
inline constexpr std::string_view kB = "B";
inline constexpr std::string_view kH = "H";
inline constexpr std::string_view kC = "C";
inline constexpr std::string_view kR1 = "R1";
inline constexpr std::string_view kID = "ID";
inline constexpr std::string_view kOD = "OD";
inline constexpr std::string_view kD1 = "d1";
inline constexpr std::string_view kD2 = "d2";
inline constexpr std::string_view kD3 = "d3";
inline constexpr std::string_view kD4 = "d4";
inline constexpr std::string_view kRF = "RF";
inline constexpr std::string_view kRJ = "RJ";
inline constexpr std::string_view kMFTG = "MFTG";

inline constexpr std::array<std::string_view, 3> kSizeKeys = {kFLClass, kFLNPS, kFLDN};
inline constexpr std::array<std::string_view, 1> kRingKeys = {kRingNo};

inline constexpr std::string_view kRJGroove = "RJGroove";
inline constexpr std::array<std::string_view, 7> kRJGrooveValues = {kRingNo, kP, kE, kF, kR, kK, kS};

inline constexpr std::string_view kRJRing = "RJRing";
inline constexpr std::array<std::string_view, 6> kRJRingValues = {kP, kA, kB, kH, kC, kR1};

inline constexpr std::string_view kFlatGasket = "FlatGasket";
inline constexpr std::array<std::string_view, 2> kFlatGasketValues = {kID, kOD};

inline constexpr std::string_view kSpiralWound = "SpiralWound";
inline constexpr std::array<std::string_view, 4> kSpiralWoundValues = {kD1, kD2, kD3, kD4};

inline constexpr std::string_view kStudLength = "StudLength";
inline constexpr std::array<std::string_view, 3> kStudLengthValues = {kRF, kRJ, kMFTG};

// Every column of each table, keys first, in the order of its source in assets/joint/.
inline constexpr std::array<ColumnSpec, 11> kRJGrooveColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {kRingNo, ColumnType::Text},
    {kP, ColumnType::Real},
    {kE, ColumnType::Real},
    {kF, ColumnType::Real},
    {kR, ColumnType::Real},
    {kK, ColumnType::Real},
    {kS, ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 8> kRJRingColumns = {{
    {kRingNo, ColumnType::Text},
    {kP, ColumnType::Real},
    {kA, ColumnType::Real},
    {kB, ColumnType::Real},
    {kH, ColumnType::Real},
    {kC, ColumnType::Real},
    {kR1, ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 6> kFlatGasketColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {kID, ColumnType::Real},
    {kOD, ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 8> kSpiralWoundColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {kD1, ColumnType::Real},
    {kD2, ColumnType::Real},
    {kD3, ColumnType::Real},
    {kD4, ColumnType::Real},
    {kMarks, ColumnType::Text},
}};
inline constexpr std::array<ColumnSpec, 7> kStudLengthColumns = {{
    {kFLClass, ColumnType::Text},
    {kFLNPS, ColumnType::Text},
    {kFLDN, ColumnType::Text},
    {kRF, ColumnType::Real},
    {kRJ, ColumnType::Real},
    {kMFTG, ColumnType::Real},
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
