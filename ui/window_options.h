#pragma once

#include <QDate>
#include <filesystem>
#include <functional>

#include "data/open_limits.h"
#include "layout/window_layout.h"
#include "ui/program_folder.h"

namespace ui {

// What the window takes from its surroundings, the program's own by default: tests give a scratch program
// folder, short limits and a fixed day, and build the window from layouts of their own.
struct WindowOptions {
    // Where the database "wqmat.mdb" and the reader of Access files are.
    std::filesystem::path programFolder = ProgramFolder();
    db::OpenLimits limits{};
    // The day a data sheet is dated.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    const layout::WindowLayout* layout = &layout::MainWindowLayout();
};

}  // namespace ui
