// The smallest start-up there is: an application with one empty window of the main window's size, which
// quits at its first paint. Start-up times are also given as ratios to this one.
#include <QApplication>
#include <QWidget>

#include "bench/quit_at_first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(592, 365);
    QuitAtFirstPaint(window);
    window.show();
    return application.exec();
}
