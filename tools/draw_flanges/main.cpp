// draw_flanges OUTDIR [NAME...]: paints the named flange drawings (all of them without a NAME) and writes them
// into OUTDIR.
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "drawings/drawing_set.h"
#include "ui/qt_text.h"

namespace {

void PrintUsage() {
    std::cerr << "usage: draw_flanges OUTDIR [NAME...]\nNAME is one of:";
    for (const drawings::NamedDrawing& drawing : drawings::AllDrawings()) {
        std::cerr << ' ' << drawing.fileName;
    }
    std::cerr << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    // Text needs a platform for its fonts; the tool never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2) {
        PrintUsage();
        return 2;
    }

    std::vector<const drawings::NamedDrawing*> chosen;
    for (const QString& name : arguments.mid(2)) {
        const drawings::NamedDrawing* drawing = drawings::FindDrawing(name.toStdString());
        if (drawing == nullptr) {
            std::cerr << "draw_flanges: unknown drawing " << name.toStdString() << '\n';
            PrintUsage();
            return 2;
        }
        chosen.push_back(drawing);
    }
    if (chosen.empty()) {
        for (const drawings::NamedDrawing& drawing : drawings::AllDrawings()) {
            chosen.push_back(&drawing);
        }
    }

    const QDir outputFolder(arguments[1]);
    try {
        for (const drawings::NamedDrawing* drawing : chosen) {
            const QString fileName = ui::ToQString(drawing->fileName);
            drawings::WriteDrawing(drawings::Draw(*drawing), outputFolder.filePath(fileName));
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "draw_flanges: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
