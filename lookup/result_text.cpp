#include "lookup/result_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/ascii_case.h"
#include "data/format_weight.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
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
    return line;
}

ResultLine BoltingSetLine(const BoltingSet& set) {
    const Names& names = NameOf(Subject::BoltingSet);
    return {Text(names.symbol), Text(names.chinese) + " (" + set.chinese + ")",
            Text(names.english) + " (" + set.english + ")", set.weight.value_or(""), Text(names.unit)};
}

std::vector<FoundValue> InDrawingOrder(const FoundRow& row) {
    static constexpr std::string_view kOrder[] = {
        db::hg20615::kFLD,    db::hg20615::kFLK,   db::hg20615::kFLn,    db::hg20615::kFLL,
        db::hg20615::kFLC,    db::hg20615::kFLfd,  db::hg20615::kFLf1,   db::hg20615::kFLWNN,
        db::hg20615::kPipedo, db::hg20615::kFLWNH, db::hg20615::kFLWNWT, db::hg20615::kBLWT,
        db::hg20615::kLZRWT,  db::hg20615::kNUTWT, db::hg20615::kFLth,   db::hg20615::kLZR};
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

}  // namespace lookup
