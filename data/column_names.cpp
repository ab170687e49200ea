#include "data/column_names.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/table_contract.h"

namespace db {

namespace {

constexpr std::array<ColumnName, 21> kColumnNames = {{
    {"FLPN", {"PN", "公称压力", "nominal pressure", "MPa"}},
    {"FLClass", {"Class", "压力等级", "pressure class", ""}},
    {"FLDN", {"DN", "公称尺寸", "nominal size", ""}},
    {"FLNPS", {"NPS", "公称管径", "nominal pipe size", "in"}},
    {"FLFACING", {"", "密封面型式", "facing", ""}},
    {"FLD", {"D", "法兰外径", "outside diameter", "mm"}},
    {"FLK", {"K", "螺栓孔中心圆直径", "bolt-circle diameter", "mm"}},
    {"FLn", {"n", "螺栓孔数量", "number of bolt holes", ""}},
    {"FLL", {"L", "螺栓孔直径", "bolt-hole diameter", "mm"}},
    {"FLC", {"C", "法兰厚度", "flange thickness", "mm"}},
    {"FLfd", {"d", "密封面直径", "raised-face diameter", "mm"}},
    {"FLf1", {"f1", "密封面高度", "raised-face height", "mm"}},
    {"FLth", {"", "螺纹", "stud bolt thread", "in"}},
    {"LZR", {"", "螺柱长度", "stud bolt length", "mm"}},
    {"LZRWT", {"", "螺柱重量", "weight of one stud bolt", "kg"}},
    {"NUTWT", {"", "螺母重量", "weight of one nut", "kg"}},
    {"FLWNWT", {"", "法兰重量", "weld-neck flange weight", "kg"}},
    {"Pipedo", {"A", "焊端外径", "pipe outside diameter at the welding end", "mm"}},
    {"FLWNN", {"N", "法兰颈部直径", "hub at the base", "mm"}},
    {"FLWNH", {"H", "法兰高度", "length through hub", "mm"}},
    {"BLWT", {"", "法兰盖重量", "blind flange weight", "kg"}},
}};

struct SubjectName {
    Subject subject;
    Names names;
};

constexpr SubjectName kSubjectNames[] = {
    {Subject::Standard, {"", "标准", "standard", ""}},
    {Subject::Type, {"", "型式", "type", ""}},
    {Subject::Rating, {"", "压力等级", "pressure rating", ""}},
    {Subject::Size, {"", "公称尺寸", "nominal size", ""}},
    {Subject::WeldNeckFlange, {"WN", "带颈对焊法兰", "weld-neck flange", ""}},
    {Subject::BlindFlange, {"BL", "法兰盖", "blind flange", ""}},
    {Subject::DimensionDrawing, {"", "尺寸图", "dimension drawing", ""}},
    {Subject::BoltingSet, {"", "螺栓组", "bolting set", "kg"}},
    {Subject::StudBolts, {"", "螺柱", "stud bolts", ""}},
    {Subject::Nuts, {"", "螺母", "nuts", ""}},
    {Subject::Source, {"", "来源", "source", ""}},
    {Subject::TableCheck, {"", "数据校验", "table check", ""}},
};

}  // namespace

std::span<const ColumnName> ColumnNames() { return kColumnNames; }

const Names& NameOfColumn(std::string_view column) {
    const auto found = std::ranges::find_if(
        kColumnNames, [column](const ColumnName& name) { return EqualsIgnoringCase(name.column, column); });
    if (found == kColumnNames.end()) {
        throw std::out_of_range("the table has no column " + std::string(column));
    }
    return found->names;
}

const Names& NameOf(Subject subject) {
    const auto found = std::ranges::find(kSubjectNames, subject, &SubjectName::subject);
    if (found == std::end(kSubjectNames)) {
        throw std::out_of_range("no names for the subject");
    }
    return found->names;
}

std::string DescribeColumn(const Names& names) {
    std::string text;
    if (!names.symbol.empty()) {
        text.append(names.symbol).append(" — ");
    }
    text.append(names.chinese).append(" — ").append(names.english);
    if (!names.unit.empty()) {
        text.append(" (").append(names.unit).append(")");
    }
    return text;
}

std::string DescribeDesignations(const Names& metric, const Names& imperial) {
    const auto symbolWithUnit = [](const Names& names) {
        std::string text(names.symbol);
        if (!names.unit.empty()) {
            text.append(" (").append(names.unit).append(")");
        }
        return text;
    };
    return symbolWithUnit(metric) + " / " + symbolWithUnit(imperial) + " — " + std::string(metric.chinese) + " / " +
           std::string(imperial.chinese) + " — " + std::string(metric.english) + " / " + std::string(imperial.english);
}

std::string_view ShortName(const Names& names) { return names.symbol.empty() ? names.chinese : names.symbol; }

std::string BothNames(const Names& names) { return std::string(names.chinese) + " " + std::string(names.english); }

}  // namespace db
