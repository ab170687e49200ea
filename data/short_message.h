#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace db {

// A message short enough for a message box: at most a few lines, each of a readable length, a long line
// shortened in its middle (where a long path has its least telling part). `details` holds the whole text
// when anything was cut, and is empty otherwise.
struct ShortMessage {
    std::string text;
    std::string details;
};

ShortMessage Shorten(const std::string& text);

// The warning given when a database carries a digest of a table that the table no longer matches.
std::string ChangedSinceBuiltWarning(const std::filesystem::path& file, std::string_view table);

}  // namespace db
