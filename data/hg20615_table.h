#pragma once

#include <array>
#include <string_view>

#include "data/table_description.h"

namespace db::hg20615 {

// The dimension table of HG/T 20615 steel pipe flanges, and the names of its columns as the program writes them.
inline constexpr std::string_view kName = "HG20615";

inline constexpr std::string_view kFLPN = "FLPN";
inline constexpr std::string_view kFLClass = "FLClass";
inline constexpr std::string_view kFLDN = "FLDN";
inline constexpr std::string_view kFLNPS = "FLNPS";
inline constexpr std::string_view kFLFACING = "FLFACING";
inline constexpr std::string_view kFLD = "FLD";
inline constexpr std::string_view kFLK = "FLK";
inline constexpr std::string_view kFLn = "FLn";
inline constexpr std::string_view kFLL = "FLL";
inline constexpr std::string_view kFLC = "FLC";
inline constexpr std::string_view kFLfd = "FLfd";
inline constexpr std::string_view kFLf1 = "FLf1";
inline constexpr std::string_view kFLth = "FLth";
inline constexpr std::string_view kLZR = "LZR";
inline constexpr std::string_view kLZRWT = "LZRWT";
inline constexpr std::string_view kNUTWT = "NUTWT";
inline constexpr std::string_view kFLWNWT = "FLWNWT";
inline constexpr std::string_view kPipedo = "Pipedo";
inline constexpr std::string_view kFLWNN = "FLWNN";
inline constexpr std::string_view kFLWNH = "FLWNH";
inline constexpr std::string_view kBLWT = "BLWT";

inline constexpr std::array<std::string_view, 5> kKeyColumns = {kFLPN, kFLDN, kFLClass, kFLNPS, kFLFACING};

// Every column of the table, keys first, in the order of the shipped source.
inline constexpr std::array<ColumnSpec, 21> kColumns = {{
    {kFLPN, ColumnType::Text},  {kFLClass, ColumnType::Text},  {kFLDN, ColumnType::Text},
    {kFLNPS, ColumnType::Text}, {kFLFACING, ColumnType::Text}, {kFLD, ColumnType::Real},
    {kFLK, ColumnType::Real},   {kFLn, ColumnType::Integer},   {kFLL, ColumnType::Real},
    {kFLC, ColumnType::Real},   {kFLfd, ColumnType::Real},     {kFLf1, ColumnType::Real},
    {kFLth, ColumnType::Text},  {kLZR, ColumnType::Real},      {kLZRWT, ColumnType::Real},
    {kNUTWT, ColumnType::Real}, {kFLWNWT, ColumnType::Real},   {kPipedo, ColumnType::Real},
    {kFLWNN, ColumnType::Real}, {kFLWNH, ColumnType::Real},    {kBLWT, ColumnType::Real},
}};

inline constexpr TableDescription kTable{kName, kKeyColumns, kColumns};

}  // namespace db::hg20615
