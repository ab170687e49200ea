#include "data/short_message.h"

#include <cstddef>
#include <vector>

#include "data/platform/platform.h"
#include "data/sql_identifier.h"

namespace db {

namespace {

constexpr std::size_t kMaxLines = 6;
// A run without spaces (a long path, say) cannot wrap; longer than this, the box would outgrow the screen.
constexpr std::size_t kMaxWordBytes = 120;
constexpr const char* kEllipsis = "…";

// The start of a UTF-8 character at or before `at`, so that a cut never splits one.
std::size_t CharacterStart(const std::string& text, std::size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

std::string ShortWord(const std::string& word) {
    if (word.size() <= kMaxWordBytes) {
        return word;
    }
    const std::size_t head = CharacterStart(word, kMaxWordBytes / 2);
    const std::size_t tail = CharacterStart(word, word.size() - kMaxWordBytes / 2);
    return word.substr(0, head) + kEllipsis + word.substr(tail);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string ShortLine(const std::string& line) {
    const std::vector<std::string> words = Split(line, ' ');
    std::string shown = ShortWord(words.front());
    for (std::size_t i = 1; i < words.size(); ++i) {
        shown += " " + ShortWord(words[i]);
    }
    return shown;
}

}  // namespace

ShortMessage Shorten(const std::string& text) {
    const std::vector<std::string> lines = Split(text, '\n');
    ShortMessage message;
    bool cut = lines.size() > kMaxLines;
    for (std::size_t i = 0; i < lines.size() && i < kMaxLines; ++i) {
        const std::string shown = ShortLine(lines[i]);
        cut = cut || shown != lines[i];
        message.text += (i == 0 ? "" : "\n") + shown;
    }
    if (lines.size() > kMaxLines) {
        message.text += "\n" + std::string(kEllipsis) + " (" + std::to_string(lines.size() - kMaxLines) +
                        " more lines in the details)";
    }
    if (cut) {
        message.details = text;
    }
    return message;
}

std::string ChangedSinceBuiltWarning(const std::filesystem::path& file, std::string_view table) {
    return Utf8(file.filename()) + " has been changed or damaged since it was built: its table " +
           std::string(table) + " in " + Quoted(file) +
           " no longer matches the digest written with it. The program goes on with the data as they are; check "
           "the values it shows against the standard, or install the program again.";
}

}  // namespace db
