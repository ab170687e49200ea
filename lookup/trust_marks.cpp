#include "lookup/trust_marks.h"

#include "data/number_text.h"

namespace lookup {

namespace {

std::optional<Trust> TrustOfKind(std::string_view kind) {
    if (kind == "single") return Trust::SingleSource;
    if (kind == "low") return Trust::LowTrust;
    if (kind == "unresolved") return Trust::Unresolved;
    return {};
}

}  // namespace

std::optional<TrustMark> MarkOf(std::string_view marks, std::string_view column) {
    std::optional<TrustMark> found;
    while (!marks.empty()) {
        const std::size_t end = marks.find(';');
        const std::string_view entry = db::TrimSpaces(marks.substr(0, end));
        marks = end == std::string_view::npos ? std::string_view{} : marks.substr(end + 1);
        if (entry.empty()) continue;
        const std::size_t equals = entry.find('=');
        const std::size_t colon = entry.find(':', equals);
        const std::optional<Trust> trust =
            equals == std::string_view::npos ? std::nullopt : TrustOfKind(entry.substr(equals + 1, colon - equals - 1));
        if (!trust) return TrustMark{Trust::Unresolved, "mark not understood: " + std::string(entry)};
        const std::string_view marked = entry.substr(0, equals);
        if (!found && (marked == column || marked == "*")) {
            found = TrustMark{*trust, colon == std::string_view::npos ? "" : std::string(entry.substr(colon + 1))};
        }
    }
    return found;
}

std::string MarkReason(const TrustMark& mark) {
    switch (mark.trust) {
        case Trust::SingleSource:
            return "single source: no second reading confirms this value";
        case Trust::LowTrust:
            return "low-trust source: it rests on one source that states no provenance";
        case Trust::Unresolved:
            return "unresolved: the sources disagree" + (mark.note.empty() ? std::string{} : " (" + mark.note + ")");
    }
    return {};
}

}  // namespace lookup
