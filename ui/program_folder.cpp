#include "ui/program_folder.h"

#include <QCoreApplication>

namespace ui {

std::filesystem::path ProgramFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

}  // namespace ui
