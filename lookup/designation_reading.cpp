#include "lookup/designation_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "data/ascii_case.h"
#include "data/hg20615_table.h"
#include "data/number_text.h"
#include "lookup/column_names.h"
#include "lookup/fraction_number.h"
#include "lookup/rating_name.h"

namespace lookup {

namespace {

// The markers that say which key a value is, lower case, longer ones before their beginnings.
struct KeyForm {
    std::string_view column;
    std::array<std::string_view, 2> prefixes;
    std::array<std::string_view, 3> suffixes;
};

constexpr std::array<KeyForm, 4> kKeyForms = {{
    {db::hg20615::kFLPN, {"pn"}, {"mpa", "bar"}},
    {db::hg20615::kFLClass, {"class", "cl"}, {"#", "lbs", "lb"}},
    {db::hg20615::kFLDN, {"dn"}, {}},
    {db::hg20615::kFLNPS, {"nps"}, {"\"", "inch", "in"}},
}};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A marker stands apart from the letters beside it: "cl300" begins with "cl", "class 300" does not end in "s".
std::optional<std::string_view> PrefixOf(std::string_view lower, const KeyForm& form) {
    for (std::string_view prefix : form.prefixes) {
        if (!prefix.empty() && lower.starts_with(prefix) &&
            (lower.size() == prefix.size() || !IsLetter(lower[prefix.size()]))) {
            return prefix;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> SuffixOf(std::string_view lower, const KeyForm& form) {
    for (std::string_view suffix : form.suffixes) {
        if (!suffix.empty() && lower.ends_with(suffix) &&
            (lower.size() == suffix.size() || !IsLetter(suffix.front()) ||
             !IsLetter(lower[lower.size() - suffix.size() - 1]))) {
            return suffix;
        }
    }
    return std::nullopt;
}

// The parts of a text: pieces between " / " (a slash with a space beside it, so that "1-1/4" stays whole) and
// between parentheses.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    const auto cut = [&](std::size_t end) {
        const std::string_view part = db::TrimSpaces(text.substr(begin, end - begin));
        if (!part.empty()) {
            parts.push_back(part);
        }
        begin = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool spaced = (i > 0 && text[i - 1] == ' ') || (i + 1 < text.size() && text[i + 1] == ' ');
        if (text[i] == '(' || text[i] == ')' || (text[i] == '/' && spaced)) {
            cut(i);
        }
    }
    cut(text.size());
    if (parts.empty() && !db::TrimSpaces(text).empty()) {
        parts.push_back(db::TrimSpaces(text));
    }
    return parts;
}

// The values in MPa a PN names: a PN is written in bar ("PN 50") or in MPa as the table keeps it ("5.0");
// a bare whole number may be either.
std::vector<double> PnMegapascals(double value, bool hasPoint, std::optional<std::string_view> prefix,
                                  std::optional<std::string_view> suffix) {
    if (suffix == "mpa") {
        return {value};
    }
    if (suffix == "bar") {
        return {value / 10};
    }
    if (prefix || hasPoint) {
        return {hasPoint ? value : value / 10};
    }
    return {value, value / 10};
}

}  // namespace

std::string KeyName(std::string_view column, std::string_view key) {
    if (key.empty()) {
        return {};
    }
    if (db::EqualsIgnoringCase(column, db::hg20615::kFLPN)) {
        return PnName(key);
    }
    if (db::EqualsIgnoringCase(column, db::hg20615::kFLClass)) {
        return ClassName(key);
    }
    const Names& names = NameOfColumn(column);
    return std::string(names.symbol) + " " + std::string(key);
}

bool DesignationReading::Alternative::names(const TableCell& cell) const {
    switch (cell.kind) {
        case TableCell::Kind::Number:
            return std::ranges::any_of(numbers, [&](double number) {
                return std::fabs(cell.number - number) <= 1e-9 * std::max(1.0, std::fabs(number));
            });
        case TableCell::Kind::Text:
            return numbers.empty() && db::EqualsIgnoringCase(db::TrimSpaces(cell.text), text);
        case TableCell::Kind::Empty:
            break;
    }
    return false;
}

DesignationReading::DesignationReading(std::string_view text, std::span<const std::string_view> columns) {
    for (std::string_view part : Parts(text)) {
        const std::string lower = db::LowerAscii(part);
        Part& alternatives = parts_.emplace_back();
        // The form whose marker the part carries, if any; a part marked as one key names no other, and a part
        // marked as two ("PN 50 lb") names none.
        std::vector<const KeyForm*> marked;
        for (const KeyForm& form : kKeyForms) {
            if (PrefixOf(lower, form) || SuffixOf(lower, form)) {
                marked.push_back(&form);
            }
        }
        if (marked.size() > 1) {
            continue;
        }
        for (std::string_view column : columns) {
            const auto form = std::ranges::find_if(
                kKeyForms, [&](const KeyForm& candidate) { return db::EqualsIgnoringCase(candidate.column, column); });
            if (form == kKeyForms.end() || (!marked.empty() && marked.front() != &*form)) {
                continue;
            }
            const auto prefix = PrefixOf(lower, *form);
            const auto suffix = SuffixOf(lower, *form);
            const std::size_t begin = prefix ? prefix->size() : 0;
            const std::size_t end = lower.size() - (suffix ? suffix->size() : 0);
            std::string_view value =
                begin < end ? db::TrimSpaces(std::string_view(lower).substr(begin, end - begin)) : std::string_view();
            // "CL. 300", "PN.50"
            if (prefix && value.starts_with('.')) {
                value = db::TrimSpaces(value.substr(1));
            }
            if (value.empty()) {
                continue;
            }
            Alternative alternative{FlangeTable::columnIndex(column), {}, std::string(value)};
            const bool pn = db::EqualsIgnoringCase(column, db::hg20615::kFLPN);
            const auto number = db::EqualsIgnoringCase(column, db::hg20615::kFLNPS) ? ParseFractionNumber(value)
                                                                                    : db::ParseNumber(value);
            if (number && pn) {
                alternative.numbers = PnMegapascals(*number, value.find('.') != std::string_view::npos, prefix, suffix);
            } else if (number) {
                alternative.numbers = {*number};
            }
            alternatives.push_back(std::move(alternative));
        }
    }
}

bool DesignationReading::partNames(const Part& part, const FlangeTable& table, std::size_t row) const {
    return std::ranges::any_of(
        part, [&](const Alternative& alternative) { return alternative.names(table.cell(row, alternative.column)); });
}

bool DesignationReading::passes(const FlangeTable& table, std::size_t row) const {
    return std::ranges::all_of(parts_, [&](const Part& part) { return partNames(part, table, row); });
}

std::vector<std::size_t> DesignationReading::namedColumns(const FlangeTable& table, std::size_t row,
                                                          std::size_t part) const {
    std::vector<std::size_t> named;
    for (const Alternative& alternative : parts_[part]) {
        if (alternative.names(table.cell(row, alternative.column))) {
            named.push_back(alternative.column);
        }
    }
    return named;
}

}  // namespace lookup
