// render_icon SVG OUTDIR SIZE...: draws the SVG file as square PNG files OUTDIR/SIZE.png, one for each SIZE
// in pixels. The program's window icon is built from these, so that it needs no SVG plugin at run time.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <iostream>

int main(int argc, char* argv[]) {
    // The tool never opens a window; the platform is only for Qt's painting set-up.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::cerr << "usage: render_icon SVG OUTDIR SIZE...\n";
        return 2;
    }
    QSvgRenderer svg(arguments[1]);
    if (!svg.isValid()) {
        std::cerr << "render_icon: cannot read " << arguments[1].toStdString() << " as SVG\n";
        return 1;
    }
    const QDir outputFolder(arguments[2]);
    for (const QString& sizeText : arguments.mid(3)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::cerr << "render_icon: " << sizeText.toStdString() << " is not a size in pixels\n";
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QString file = outputFolder.filePath(sizeText + QStringLiteral(".png"));
        if (!image.save(file)) {
            std::cerr << "render_icon: cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
