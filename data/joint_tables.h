#pragma once

#include <array>
#include <string_view>

namespace db::joint {

// The tables of the whole joint beside HG20615: the ring-joint groove and its ring, the gaskets of the raised
// face and the stud lengths of each facing. All but RJRing are keyed by class and size as HG20615 is (FLClass,
// FLNPS in its "1-1/4" form, FLDN); RJRing is keyed by the ring number alone. Every table carries a column Marks:
// which of the row's values rest on one source, on the low-trust source or on an unresolved disagreement.

inline constexpr std::string_view kFLClass = "FLClass";
inline constexpr std::string_view kFLNPS = "FLNPS";
inline constexpr std::string_view kFLDN = "FLDN";
inline constexpr std::string_view kRingNo = "RingNo";
inline constexpr std::string_view kMarks = "Marks";

inline constexpr std::string_view kRJGroove = "RJGroove";
inline constexpr std::array<std::string_view, 7> kRJGrooveValues = {"RingNo", "P", "E", "F", "R", "K", "S"};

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

}  // namespace db::joint
