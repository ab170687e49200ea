#include "ui/run_hgflange.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QStyle>

#include "ui/wqmain2.h"

namespace ui {

namespace {

// The program's icon in each size drawn at build time (ui/CMakeLists.txt), for the window manager to choose.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir sizes(":/icon");
    for (const QString& file : sizes.entryList(QDir::Files)) {
        icon.addFile(sizes.filePath(file));
    }
    return icon;
}

}  // namespace

int RunHgflange(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("hgflange");
    QApplication::setWindowIcon(ProgramIcon());
    wqmain2 window;
    const QRect screen = window.screen()->availableGeometry();
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen).topLeft());
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return QApplication::exec();
}

}  // namespace ui
