#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "ui/wqmain2.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("hgflange");
    wqmain2 window;
    const QRect screen = window.screen()->availableGeometry();
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen).topLeft());
    window.show();
    return QApplication::exec();
}
