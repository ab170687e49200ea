#include "ui/run_hgflange.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "ui/wqmain2.h"

namespace ui {

int RunHgflange(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeShow) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("hgflange");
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
