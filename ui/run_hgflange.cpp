#include "ui/run_hgflange.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <cstdlib>
#include <exception>

#include "lookup/event_handler.h"
#include "ui/wqmain2.h"

namespace ui {
namespace {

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
    QApplication::setApplicationName("hgflange");
    // The top for a fault while the window is built (memory ran out, a control the behaviour needs is missing);
    // the window reports the faults of its event handlers itself.
    try {
        return ShowAndRun(beforeShow);
    } catch (const std::exception& fault) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromStdString(lookup::FaultMessage(fault.what())));
        return EXIT_FAILURE;
    }
}

}  // namespace ui
