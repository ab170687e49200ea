#include "lookup/result_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/ascii_case.h"
#include "data/flange_type_columns.h"
#include "data/format_weight.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "lookup/cell_marks.h"
#include "lookup/rating_name.h"

namespace lookup {

namespace {

std::string Text(std::string_view text) { return std::string(text); }

// "标准 standard": the heading of a line of the query.
std::string Heading(Subject subject) { return BothNames(NameOf(subject)); }

std::string EscapedHtml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\t':
                escaped += "&#9;";
                break;
            case '\n':
                escaped += "&#10;";
                break;
            case '\r':
                escaped += "&#13;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// A field of the copied text on one line and in one cell.
std::string OneCell(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string FileNamePart(const std::string& text) {
    std::string part;
    for (const char c : text) {
        const bool kept =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        part += kept ? c : '_';
    }
    return part;
}

std::string Joined(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() ? a + b : a + " / " + b;
}

std::string Prefixed(std::string_view prefix, const std::string& designation) {
    return designation.empty() ? std::string() : std::string(prefix) + " " + designation;
}

std::string ThreeDecimals(double weight) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, weight, std::chars_format::fixed, 3);
    const std::string text(buffer, result.ptr);
    return text == "-0.000" ? "0.000" : text;
}

bool IsWeight(const Names& names) { return names.unit == "kg"; }

// "M16": a metric thread, in millimetres; any other form is an inch size.
bool IsMetricThread(std::string_view thread) {
    return thread.size() > 1 && (thread.front() == 'M' || thread.front() == 'm') &&
           db::ParseNumber(thread.substr(1)).has_value();
}

// A value with no text of its own.
bool IsEmpty(const FoundValue& value) { return !value.shown || value.shown->empty(); }

// A value HG20615 does not publish: the table gives none and marks it unknown.
bool IsUnknown(const FoundValue& value) { return value.mark && value.mark->kind == kUnknownMark && IsEmpty(value); }

// The kinds of mark the marks table writes, by their names in both languages; another kind as it stands.
std::string KindName(std::string_view kind) {
    if (kind == kUnknownMark) return "未知 unknown";
    if (kind == kUnresolvedMark) return "存疑 unresolved";
    return std::string(kind);
}

// What the weight of each other flange type counts besides the drilled ring and its cylindrical hub.
struct WeightBody {
    Subject part;
    std::string_view chinese;
    std::string_view english;
};

constexpr WeightBody kWeightBodies[] = {
    {Subject::SlipOnFlange, "钻孔的法兰环连同突面和圆柱形颈部，内孔按 B 贯通；未计颈部锥度与圆角。",
     "the drilled ring with its raised face and a cylindrical hub, bored through at B; the hub's taper and "
     "fillets are left out."},
    {Subject::SocketWeldFlange,
     "钻孔的法兰环连同突面和圆柱形颈部，承插孔按 B 至承插深度，其余按标准壁厚 (STD, ASME B36.10M) 管子的内径；未计颈部"
     "锥度与圆角。",
     "the drilled ring with its raised face and a cylindrical hub, the socket bored at B to its depth and beyond "
     "it the bore of standard-weight pipe (STD wall, ASME B36.10M); the hub's taper and fillets are left out."},
    {Subject::ThreadedFlange, "钻孔的法兰环连同突面和圆柱形颈部，内孔按螺纹所在的管子外径；未计沉孔、颈部锥度与圆角。",
     "the drilled ring with its raised face and a cylindrical hub, bored at the pipe's outside diameter, to "
     "which the thread is cut; the counterbore, the hub's taper and fillets are left out."},
    {Subject::LapJointFlange,
     "钻孔的法兰环（无突面）和圆柱形颈部，内孔按 B 贯通；未计内孔圆角 r、颈部锥度与圆角，不含翻边短节。",
     "the drilled ring, which has no raised face, and a cylindrical hub, bored through at B; the corner radius r, "
     "the hub's taper and fillets are left out, and the stub end is not included."},
};

}  // namespace

std::string RatingNameOf(const FoundRow& row) { return RatingName(row.pn, row.flangeClass); }

std::string SizeNameOf(const FoundRow& row) {
    return Joined(Prefixed(NameOfColumn(db::hg20615::kFLDN).symbol, row.dn),
                  Prefixed(NameOfColumn(db::hg20615::kFLNPS).symbol, row.nps));
}

std::optional<BoltingSet> BoltingSetOf(const FoundRow& row) {
    // A flange has at most a few dozen bolt holes; anything else is not a count.
    constexpr double kMostBoltHoles = 1000;
    if (!row.boltHoles || *row.boltHoles < 1 || *row.boltHoles > kMostBoltHoles ||
        *row.boltHoles != std::floor(*row.boltHoles)) {
        return std::nullopt;
    }
    const long studs = static_cast<long>(*row.boltHoles);
    const long nuts = 2 * studs;
    BoltingSet set{studs, nuts, std::nullopt, {}, {}};
    if (row.studWeight && row.nutWeight) {
        const double weight = studs * *row.studWeight + nuts * *row.nutWeight;
        set.weight = std::isfinite(weight) ? ThreeDecimals(weight) : db::FormatWeight(weight);
    }
    const Names& studNames = NameOf(Subject::StudBolts);
    const Names& nutNames = NameOf(Subject::Nuts);
    set.chinese = std::to_string(studs) + " " + Text(studNames.chinese) + " + " + std::to_string(nuts) + " " +
                  Text(nutNames.chinese);
    set.english = std::to_string(studs) + " " + Text(studNames.english) + " + " + std::to_string(nuts) + " " +
                  Text(nutNames.english);
    return set;
}

std::string WeightText(std::string_view shown) {
    const std::optional<double> weight = db::ParseNumber(shown);
    return weight ? ThreeDecimals(*weight) : std::string(shown);
}

ResultLine ValueLine(const FoundValue& value) {
    const Names& names = NameOfColumn(value.column);
    ResultLine line{Text(names.symbol), Text(names.chinese), Text(names.english), value.shown.value_or(""),
                    Text(names.unit)};
    if (IsWeight(names) && value.shown) {
        line.value = WeightText(*value.shown);
    }
    if (db::EqualsIgnoringCase(value.column, db::hg20615::kFLth) && IsMetricThread(line.value)) {
        line.unit = "mm";
    }
    if (IsUnknown(value)) {
        line.value = Text(kUnknownValue);
    } else if (value.mark) {
        line.value += kMarkSign;
    }
    return line;
}

std::vector<MarkNote> MarkNotesOf(std::span<const FoundValue> values) {
    std::vector<MarkNote> notes;
    for (const FoundValue& value : values) {
        if (!value.mark) continue;
        const Names& names = NameOfColumn(value.column);
        const std::string symbol = names.symbol.empty() ? std::string() : Text(names.symbol) + " ";
        notes.push_back({Text(IsUnknown(value) ? kUnknownValue : kMarkSign), symbol + BothNames(names),
                         KindName(value.mark->kind) + (value.mark->reason.empty() ? "" : ": " + value.mark->reason)});
    }
    return notes;
}

std::string MarkNoteText(const MarkNote& note) { return note.sign + " " + note.names + " — " + note.reason; }

ResultLine BoltingSetLine(const BoltingSet& set) {
    const Names& names = NameOf(Subject::BoltingSet);
    return {Text(names.symbol), Text(names.chinese) + " (" + set.chinese + ")",
            Text(names.english) + " (" + set.english + ")", set.weight.value_or(""), Text(names.unit)};
}

std::vector<FoundValue> InDrawingOrder(const FoundRow& row) {
    using namespace db::hg20615;
    using namespace db::flange_types;
    static constexpr std::string_view kOrder[] = {
        kFLD,          kFLK,    kFLn,   kFLL,      kFLC,   kFLfd,        kFLf1,         kFLWNN,
        kHubN,         kPipedo, kFLWNH, kHubH,     kBore,  kSocketDepth, kThreadLength, kCounterbore,
        kCornerRadius, kFLWNWT, kBLWT,  kFlangeWT, kLZRWT, kNUTWT,       kFLth,         kLZR};
    const auto place = [](const FoundValue& value) {
        return std::ranges::find_if(
                   kOrder, [&value](std::string_view column) { return db::EqualsIgnoringCase(column, value.column); }) -
               std::begin(kOrder);
    };
    std::vector<FoundValue> values = row.values;
    std::ranges::stable_sort(values, {}, place);
    return values;
}

StateNames NamesOfTableState(db::TableState state) {
    switch (state) {
        case db::TableState::Verified:
            return {"已校验：数据表与建库时的摘要一致",
                    "verified: the table matches the digest written when it was built"};
        case db::TableState::ChangedSinceBuilt:
            return {"已改动：数据表与建库时的摘要不符",
                    "changed since it was built: the table no longer matches its digest"};
        case db::TableState::Unverified:
            break;
    }
    return {"未校验：文件不带摘要（用户自己的数据表）",
            "unverified: the file carries no digest (a table of the user's own)"};
}

std::vector<std::vector<std::string>> ResultFields(const FoundRow& row) {
    const Names& part = NameOf(row.part);
    std::vector<std::vector<std::string>> lines = {
        {Heading(Subject::Standard), Text(kStandardName)},
        {Heading(Subject::Type), Text(part.chinese), Text(part.english)},
        {Heading(Subject::Rating), RatingNameOf(row)},
        {Heading(Subject::Size), SizeNameOf(row)},
        {BothNames(NameOfColumn(db::hg20615::kFLFACING)), row.facing},
    };
    const auto add = [&lines](const ResultLine& line) {
        lines.push_back({line.symbol, line.chinese, line.english, line.value, line.unit});
    };
    for (const FoundValue& value : row.values) {
        add(ValueLine(value));
    }
    if (const std::optional<BoltingSet> set = BoltingSetOf(row)) {
        add(BoltingSetLine(*set));
    }
    for (const MarkNote& note : MarkNotesOf(row.values)) {
        lines.push_back({note.sign, note.names, note.reason});
    }
    if (const std::optional<WeightNote> weight = TypeWeightNote(row.part)) {
        lines.push_back({BothNames(NameOfColumn(db::flange_types::kFlangeWT)), weight->chinese, weight->english});
    }
    lines.push_back({Heading(Subject::Source), Text(kSourceLineChinese), Text(kSourceLine)});
    const StateNames state = NamesOfTableState(row.table);
    lines.push_back({Heading(Subject::TableCheck), Text(state.chinese), Text(state.english)});
    return lines;
}

std::string ResultText(const FoundRow& row) {
    std::string text;
    for (const std::vector<std::string>& line : ResultFields(row)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += (i == 0 ? "" : "\t") + OneCell(line[i]);
        }
        text += '\n';
    }
    return text;
}

std::string ResultHtml(const FoundRow& row) {
    std::string html = "<table>\n";
    for (const std::vector<std::string>& line : ResultFields(row)) {
        html += "<tr>";
        for (const std::string& field : line) {
            html += "<td>" + EscapedHtml(field) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string SheetFileName(const FoundRow& row) {
    const bool imperial = !row.flangeClass.empty() && !row.nps.empty();
    const std::string rating = imperial ? "Class" + row.flangeClass : "PN" + row.pn;
    const std::string size = imperial ? "NPS" + row.nps : "DN" + row.dn;
    return FileNamePart(row.standard) + "-" + Text(NameOf(row.part).symbol) + "-" + FileNamePart(rating) + "-" +
           FileNamePart(size) + "-" + FileNamePart(row.facing) + ".pdf";
}

std::optional<WeightNote> TypeWeightNote(Subject part) {
    const auto found = std::ranges::find(kWeightBodies, part, &WeightBody::part);
    if (found == std::end(kWeightBodies)) return std::nullopt;
    const Names& names = NameOf(part);
    return WeightNote{Text(names.chinese) + "重量按尺寸计算，钢材密度 7.85 kg/dm³：" + Text(found->chinese),
                      "The " + Text(names.english) +
                          " weight is computed from its dimensions, steel 7.85 kg/dm³: " + Text(found->english)};
}

}  // namespace lookup
