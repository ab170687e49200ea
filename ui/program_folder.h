#pragma once

#include <filesystem>

namespace ui {

// The folder of the program's executable, as the application tells it on every platform: where the database
// and the reader of Access files are. Needs the application object.
std::filesystem::path ProgramFolder();

}  // namespace ui
