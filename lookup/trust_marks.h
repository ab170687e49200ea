#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lookup {

enum class Trust { SingleSource, LowTrust, Unresolved };

// Why a value is marked: it rests on one source, on the low-trust source, or on sources that disagree (the note
// then gives the disagreement).
struct TrustMark {
    Trust trust = Trust::SingleSource;
    std::string note{};
};

// The mark of one column in a row's marks text: entries "column=kind" or "column=kind:note", joined by ";", kind
// one of "single", "low" and "unresolved"; the column "*" marks every column. An entry that cannot be read marks
// every column as unresolved, naming the entry, so that a damaged mark never passes a value as sound.
std::optional<TrustMark> MarkOf(std::string_view marks, std::string_view column);

// The reason in words, for a tooltip: "single source", "low-trust source: ...", "unresolved: 127 against 124".
std::string MarkReason(const TrustMark& mark);

}  // namespace lookup
