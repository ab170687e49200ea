#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "data/hg20615_table.h"
#include "data/table_description.h"

namespace db::flange_types {

// The columns the tables of the slip-on, socket-welding, threaded and lap-joint flanges add to the weld-neck
// table's keys and shared dimensions, under the names every one of those tables writes them.
inline constexpr std::string_view kHubN = "HubN";
inline constexpr std::string_view kHubH = "HubH";
inline constexpr std::string_view kBore = "Bore";
inline constexpr std::string_view kSocketDepth = "SocketDepth";
inline constexpr std::string_view kThreadLength = "ThreadLength";
inline constexpr std::string_view kCounterbore = "Counterbore";
inline constexpr std::string_view kCornerRadius = "CornerRadius";
inline constexpr std::string_view kFlangeWT = "FlangeWT";

// The keys and the dimensions every type shares with the weld-neck flange, in the order its tables hold them.
inline constexpr std::array<ColumnSpec, 16> kSharedColumns = {{
    {hg20615::kFLPN, ColumnType::Text},
    {hg20615::kFLClass, ColumnType::Text},
    {hg20615::kFLDN, ColumnType::Text},
    {hg20615::kFLNPS, ColumnType::Text},
    {hg20615::kFLFACING, ColumnType::Text},
    {hg20615::kFLD, ColumnType::Real},
    {hg20615::kFLK, ColumnType::Real},
    {hg20615::kFLn, ColumnType::Integer},
    {hg20615::kFLL, ColumnType::Real},
    {hg20615::kFLC, ColumnType::Real},
    {hg20615::kFLfd, ColumnType::Real},
    {hg20615::kFLf1, ColumnType::Real},
    {hg20615::kFLth, ColumnType::Text},
    {hg20615::kLZR, ColumnType::Real},
    {hg20615::kLZRWT, ColumnType::Real},
    {hg20615::kNUTWT, ColumnType::Real},
}};

// A type table's columns: the shared ones, then the type's own.
template <std::size_t N>
constexpr std::array<ColumnSpec, kSharedColumns.size() + N> WithSharedColumns(const std::array<ColumnSpec, N>& own) {
    std::array<ColumnSpec, kSharedColumns.size() + N> all{};
    std::ranges::copy(kSharedColumns, all.begin());
    std::ranges::copy(own, all.begin() + kSharedColumns.size());
    return all;
}

}  // namespace db::flange_types
