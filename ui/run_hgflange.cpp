#include "ui/run_hgflange.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <cstdlib>
#include <exception>

#include "lookup/event_handler.h"
#include "ui/qt_text.h"
#include "ui/wqmain2.h"

namespace ui {
namespace {

// The program's icon in each size drawn at build time (ui/CMakeLists.txt), for the window manager to choose.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString& file : sizes.entryList(QDir::Files)) {
        icon.addFile(sizes.filePath(file));
    }
    return icon;
}

int ShowAndRun(const std::function<void(QWidget& window)>& beforeShow) {
    wqmain2 window;
    const QRect screen = window.screen()->availableGeometry();
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen).topLeft());
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return QApplication::exec();
}

}  // namespace

int RunHgflange(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hgflange"));
    QApplication::setWindowIcon(ProgramIcon());
    // The top for a fault while the window is built (memory ran out, a control the behaviour needs is missing);
    // the window reports the faults of its event handlers itself.
    try {
        return ShowAndRun(beforeShow);
    } catch (const std::exception& fault) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), ToQString(lookup::FaultMessage(fault.what())));
        return EXIT_FAILURE;
    }
}

}  // namespace ui
