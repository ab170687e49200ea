#pragma once

#include <QString>
#include <string_view>

namespace ui {

// The program's own texts are UTF-8 in std::string and std::string_view; this is their one way into Qt.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ui
