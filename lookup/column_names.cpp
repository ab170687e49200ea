#include "lookup/column_names.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/ascii_case.h"
#include "data/flange_type_columns.h"
#include "data/hg20615_table.h"

namespace lookup {

namespace {

constexpr std::array<ColumnName, db::hg20615::kColumns.size()> kColumnNames = {{
    {db::hg20615::kFLPN, {"PN", "公称压力", "nominal pressure", "MPa"}},
    {db::hg20615::kFLClass, {"Class", "压力等级", "pressure class", ""}},
    {db::hg20615::kFLDN, {"DN", "公称尺寸", "nominal size", ""}},
    {db::hg20615::kFLNPS, {"NPS", "公称管径", "nominal pipe size", "in"}},
    {db::hg20615::kFLFACING, {"", "密封面型式", "facing", ""}},
    {db::hg20615::kFLD, {"D", "法兰外径", "outside diameter", "mm"}},
    {db::hg20615::kFLK, {"K", "螺栓孔中心圆直径", "bolt-circle diameter", "mm"}},
    {db::hg20615::kFLn, {"n", "螺栓孔数量", "number of bolt holes", ""}},
    {db::hg20615::kFLL, {"L", "螺栓孔直径", "bolt-hole diameter", "mm"}},
    {db::hg20615::kFLC, {"C", "法兰厚度", "flange thickness", "mm"}},
    {db::hg20615::kFLfd, {"d", "密封面直径", "raised-face diameter", "mm"}},
    {db::hg20615::kFLf1, {"f1", "密封面高度", "raised-face height", "mm"}},
    {db::hg20615::kFLth, {"", "螺纹", "stud bolt thread", "in"}},
    {db::hg20615::kLZR, {"", "螺柱长度", "stud bolt length", "mm"}},
    {db::hg20615::kLZRWT, {"", "螺柱重量", "weight of one stud bolt", "kg"}},
    {db::hg20615::kNUTWT, {"", "螺母重量", "weight of one nut", "kg"}},
    {db::hg20615::kFLWNWT, {"", "法兰重量", "weld-neck flange weight", "kg"}},
    {db::hg20615::kPipedo, {"A", "焊端外径", "pipe outside diameter at the welding end", "mm"}},
    {db::hg20615::kFLWNN, {"N", "法兰颈部直径", "hub at the base", "mm"}},
    {db::hg20615::kFLWNH, {"H", "法兰高度", "length through hub", "mm"}},
    {db::hg20615::kBLWT, {"", "法兰盖重量", "blind flange weight", "kg"}},
}};

// The names follow the table's description, column by column.
static_assert(std::ranges::equal(kColumnNames, db::hg20615::kColumns, {}, &ColumnName::column, &db::ColumnSpec::name));

// The columns the tables of the other flange types add to the weld-neck table's.
constexpr ColumnName kTypeColumnNames[] = {
    {db::flange_types::kHubN, {"N", "法兰颈部直径", "hub diameter", "mm"}},
    {db::flange_types::kHubH, {"H", "法兰高度", "length through hub", "mm"}},
    {db::flange_types::kBore, {"B", "法兰内径", "bore", "mm"}},
    {db::flange_types::kSocketDepth, {"", "承插孔深度", "socket depth", "mm"}},
    {db::flange_types::kThreadLength, {"T", "螺纹长度", "thread length", "mm"}},
    {db::flange_types::kCounterbore, {"Q", "沉孔直径", "counterbore diameter", "mm"}},
    {db::flange_types::kCornerRadius, {"r", "内孔圆角半径", "corner radius of the bore", "mm"}},
    {db::flange_types::kFlangeWT, {"", "法兰重量", "flange weight", "kg"}},
};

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
    {Subject::SlipOnFlange, {"SO", "带颈平焊法兰", "slip-on flange", ""}},
    {Subject::SocketWeldFlange, {"SW", "承插焊法兰", "socket-welding flange", ""}},
    {Subject::ThreadedFlange, {"Th", "螺纹法兰", "threaded flange", ""}},
    {Subject::LapJointFlange, {"LJ", "对焊环松套法兰", "lap-joint flange", ""}},
    {Subject::DimensionDrawing, {"", "尺寸图", "dimension drawing", ""}},
    {Subject::BoltingSet, {"", "螺栓组", "bolting set", "kg"}},
    {Subject::StudBolts, {"", "螺柱", "stud bolts", ""}},
    {Subject::Nuts, {"", "螺母", "nuts", ""}},
    {Subject::Source, {"", "来源", "source", ""}},
    {Subject::TableCheck, {"", "数据校验", "table check", ""}},
};

}  // namespace

std::span<const ColumnName> ColumnNames() { return kColumnNames; }

std::span<const ColumnName> TypeColumnNames() { return kTypeColumnNames; }

const Names& NameOfColumn(std::string_view column) {
    const auto named = [column](const ColumnName& name) { return db::EqualsIgnoringCase(name.column, column); };
    if (const auto found = std::ranges::find_if(kColumnNames, named); found != kColumnNames.end()) {
        return found->names;
    }
    if (const auto found = std::ranges::find_if(kTypeColumnNames, named); found != std::end(kTypeColumnNames)) {
        return found->names;
    }
    throw std::out_of_range("the tables have no column " + std::string(column));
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

}  // namespace lookup
