#pragma once

#include <QString>

namespace ui {

// "hgflange 0.1.0": the program's name and the version the build gives.
inline QString ProgramNameAndVersion() { return QStringLiteral("hgflange " HGFLANGE_VERSION); }

// The terms the program is distributed under.
inline constexpr const char* kLicence = "© the hgflange developers; all rights reserved, no licence granted yet.";

}  // namespace ui
