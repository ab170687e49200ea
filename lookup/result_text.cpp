#include "lookup/result_text.h"

#include <cmath>

#include "data/format_weight.h"

namespace lookup {

namespace {

std::string Prefixed(std::string_view prefix, const std::string& designation) {
    return designation.empty() ? std::string() : std::string(prefix) + " " + designation;
}

std::string Text(std::string_view text) { return std::string(text); }

// "标准 standard": the heading of a line of the query.
std::string Heading(const db::Names& names) { return db::BothNames(names); }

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
            default:
                escaped += c;
        }
    }
    return escaped;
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

}  // namespace

Designations RatingOf(const FoundRow& row) {
    return {Prefixed(db::NameOfColumn("FLPN").symbol, row.pn),
            Prefixed(db::NameOfColumn("FLClass").symbol, row.flangeClass)};
}

Designations SizeOf(const FoundRow& row) {
    return {Prefixed(db::NameOfColumn("FLDN").symbol, row.dn), Prefixed(db::NameOfColumn("FLNPS").symbol, row.nps)};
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
        set.weight = db::FormatWeight(studs * *row.studWeight + nuts * *row.nutWeight);
    }
    const db::Names& studNames = db::NameOf(db::Subject::StudBolts);
    const db::Names& nutNames = db::NameOf(db::Subject::Nuts);
    set.chinese = std::to_string(studs) + " " + Text(studNames.chinese) + " + " + std::to_string(nuts) + " " +
                  Text(nutNames.chinese);
    set.english = std::to_string(studs) + " " + Text(studNames.english) + " + " + std::to_string(nuts) + " " +
                  Text(nutNames.english);
    return set;
}

std::vector<ResultLine> ResultLines(const FoundRow& row) {
    const db::Names& part = db::NameOf(row.part);
    const Designations rating = RatingOf(row);
    const Designations size = SizeOf(row);
    std::vector<ResultLine> lines = {
        {Heading(db::NameOf(db::Subject::Standard)), row.standard},
        {Heading(db::NameOf(db::Subject::Type)), Text(part.chinese), Text(part.english)},
        {Heading(db::NameOf(db::Subject::Rating)), rating.metric, rating.imperial},
        {Heading(db::NameOf(db::Subject::Size)), size.metric, size.imperial},
        {Heading(db::NameOfColumn("FLFACING")), row.facing},
    };
    for (const FoundValue& value : row.values) {
        const db::Names& names = db::NameOfColumn(value.column);
        lines.push_back({Text(db::ShortName(names)), Text(names.chinese), Text(names.english), value.shown.value_or(""),
                         Text(names.unit)});
    }
    if (const std::optional<BoltingSet> set = BoltingSetOf(row)) {
        const db::Names& names = db::NameOf(db::Subject::BoltingSet);
        lines.push_back(
            {Text(db::ShortName(names)), set->chinese, set->english, set->weight.value_or(""), Text(names.unit)});
    }
    return lines;
}

std::string ResultText(const FoundRow& row) {
    std::string text;
    for (const ResultLine& line : ResultLines(row)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += (i == 0 ? "" : "\t") + line[i];
        }
        text += '\n';
    }
    return text;
}

std::string ResultHtml(const FoundRow& row) {
    std::string html = "<table>\n";
    for (const ResultLine& line : ResultLines(row)) {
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
    return FileNamePart(row.standard) + "-" + Text(db::NameOf(row.part).symbol) + "-" + FileNamePart(rating) + "-" +
           FileNamePart(size) + "-" + FileNamePart(row.facing) + ".pdf";
}

}  // namespace lookup
