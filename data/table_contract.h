#pragma once

#include <array>
#include <string>
#include <string_view>

namespace db {

// What the program requires of the dimension table.
inline constexpr std::string_view kTableName = "HG20615";
inline constexpr std::string_view kDatabaseFileName = "wqmat.mdb";

// Key columns hold text: the record query compares them with text values.
inline constexpr std::array<std::string_view, 5> kKeyColumns = {"FLPN", "FLDN", "FLClass", "FLNPS", "FLFACING"};

enum class ColumnType { Text, Integer, Real };

struct ColumnSpec {
    std::string_view name;
    ColumnType type;
};

// Every column of the table, keys first, in the order of the shipped source.
inline constexpr std::array<ColumnSpec, 21> kColumns = {{
    {"FLPN", ColumnType::Text},    {"FLClass", ColumnType::Text}, {"FLDN", ColumnType::Text},
    {"FLNPS", ColumnType::Text},   {"FLFACING", ColumnType::Text}, {"FLD", ColumnType::Real},
    {"FLK", ColumnType::Real},     {"FLn", ColumnType::Integer},  {"FLL", ColumnType::Real},
    {"FLC", ColumnType::Real},     {"FLfd", ColumnType::Real},    {"FLf1", ColumnType::Real},
    {"FLth", ColumnType::Text},    {"LZR", ColumnType::Real},     {"LZRWT", ColumnType::Real},
    {"NUTWT", ColumnType::Real},   {"FLWNWT", ColumnType::Real},  {"Pipedo", ColumnType::Real},
    {"FLWNN", ColumnType::Real},   {"FLWNH", ColumnType::Real},   {"BLWT", ColumnType::Real},
}};

// True when the name is one of the key columns, letter case ignored.
bool IsKeyColumn(std::string_view column);

// ASCII letter case ignored, as the queries compare names and keys.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The text with its ASCII letters in lower case and every other byte as it is: a key under that comparison.
std::string LowerAscii(std::string_view text);

}  // namespace db
