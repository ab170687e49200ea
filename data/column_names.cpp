#include "data/column_names.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/table_contract.h"

namespace db {

namespace {

constexpr std::array<ColumnName, 21> kNames = {{
    {"FLPN", "PN", "公称压力", "nominal pressure", "MPa"},
    {"FLClass", "Class", "压力等级", "pressure class", ""},
    {"FLDN", "DN", "公称尺寸", "nominal size", ""},
    {"FLNPS", "NPS", "公称管径", "nominal pipe size", "in"},
    {"FLFACING", "", "密封面型式", "facing", ""},
    {"FLD", "D", "法兰外径", "outside diameter", "mm"},
    {"FLK", "K", "螺栓孔中心圆直径", "bolt-circle diameter", "mm"},
    {"FLn", "n", "螺栓孔数量", "number of bolt holes", ""},
    {"FLL", "L", "螺栓孔直径", "bolt-hole diameter", "mm"},
    {"FLC", "C", "法兰厚度", "flange thickness", "mm"},
    {"FLfd", "d", "密封面直径", "raised-face diameter", "mm"},
    {"FLf1", "f1", "密封面高度", "raised-face height", "mm"},
    {"FLth", "", "螺纹", "stud bolt thread", "in"},
    {"LZR", "", "螺柱长度", "stud bolt length", "mm"},
    {"LZRWT", "", "螺柱重量", "one stud bolt", "kg"},
    {"NUTWT", "", "螺母重量", "one nut", "kg"},
    {"FLWNWT", "", "法兰重量", "weld-neck flange", "kg"},
    {"Pipedo", "A", "焊端外径", "pipe outside diameter at the welding end", "mm"},
    {"FLWNN", "N", "法兰颈部直径", "hub at the base", "mm"},
    {"FLWNH", "H", "法兰高度", "length through hub", "mm"},
    {"BLWT", "", "法兰盖重量", "blind flange", "kg"},
}};

}  // namespace

std::span<const ColumnName> ColumnNames() { return kNames; }

const ColumnName& NameOfColumn(std::string_view column) {
    const auto found = std::ranges::find_if(
        kNames, [column](const ColumnName& name) { return EqualsIgnoringCase(name.column, column); });
    if (found == kNames.end()) {
        throw std::out_of_range("the table has no column " + std::string(column));
    }
    return *found;
}

std::string DescribeColumn(const ColumnName& name) {
    std::string text;
    if (!name.symbol.empty()) {
        text.append(name.symbol).append(" — ");
    }
    text.append(name.chinese).append(" — ").append(name.english);
    if (!name.unit.empty()) {
        text.append(" (").append(name.unit).append(")");
    }
    return text;
}

std::string_view ShortName(const ColumnName& name) { return name.symbol.empty() ? name.chinese : name.symbol; }

}  // namespace db
