// The floor of the start-up measure: a window with the same controls as the main window (the same kinds and
// numbers on two tab pages, the same captions, font and geometry, and two decoded drawings of the same sizes)
// but no database and no behaviour. It quits at its first paint. Run it from the folder that holds the
// drawings FlangeRF1.jpg and BlindRF1.jpg.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "bench/quit_at_first_paint.h"

namespace {

enum class Kind { Label, TextBox, HiddenTextBox, ComboBox, Button, UnitFrame, Picture };

// Caption or initial text, then left, top, width and height in points, back to front.
struct Control {
    Kind kind;
    const char* text;
    double left, top, width, height;
};

constexpr Control flangePage[] = {
    {Kind::Label, "PN", 18, 60, 24, 18},
    {Kind::Label, "DN", 18, 72, 18, 18},
    {Kind::Button, "Flangefind", 60, 108, 60, 18},
    {Kind::ComboBox, "", 60, 54, 54, 15},
    {Kind::ComboBox, "", 60, 72, 54, 15},
    {Kind::ComboBox, "", 60, 90, 54, 15},
    {Kind::Label, "RF", 18, 90, 18, 12},
    {Kind::TextBox, "", 60, 126, 48, 15},
    {Kind::Label, "WT", 18, 132, 18, 12},
    {Kind::TextBox, "", 48, 144, 36, 14},
    {Kind::TextBox, "", 90, 144, 36, 14},
    {Kind::Label, "X", 84, 144, 6, 12},
    {Kind::Label, "BOLT", 18, 144, 24, 12},
    {Kind::TextBox, "", 66, 162, 48, 14},
    {Kind::Label, "BoltWT", 18, 162, 30, 12},
    {Kind::Label, "NUTWT", 18, 180, 30, 12},
    {Kind::TextBox, "", 66, 180, 48, 14},
    {Kind::ComboBox, "HG20615", 60, 6, 60, 15},
    {Kind::Label, "Standard", 12, 6, 42, 12},
    {Kind::UnitFrame, "Unit", 18, 24, 96, 30},
    {Kind::Picture, "FlangeRF1.jpg", 126, 6, 288, 228},
    {Kind::TextBox, "", 156, 60, 30, 14},
    {Kind::TextBox, "", 126, 60, 24, 14},
    {Kind::TextBox, "", 222, 12, 42, 14},
    {Kind::TextBox, "", 222, 30, 42, 14},
    {Kind::TextBox, "", 354, 102, 30, 15},
    {Kind::HiddenTextBox, "", 228, 90, 42, 14},
    {Kind::TextBox, "", 228, 174, 36, 15},
    {Kind::TextBox, "", 228, 192, 36, 15},
    {Kind::TextBox, "", 228, 210, 36, 15},
    {Kind::TextBox, "", 372, 78, 36, 15},
    {Kind::TextBox, "", 348, 141, 30, 15},
};

constexpr Control blindPage[] = {
    {Kind::Label, "PN", 12, 60, 24, 18},
    {Kind::Label, "DN", 12, 72, 18, 18},
    {Kind::Button, "blindfind", 54, 108, 60, 18},
    {Kind::ComboBox, "", 54, 54, 54, 15},
    {Kind::ComboBox, "", 54, 72, 54, 15},
    {Kind::ComboBox, "", 54, 90, 54, 15},
    {Kind::Label, "RF", 12, 90, 18, 12},
    {Kind::TextBox, "", 54, 126, 48, 15},
    {Kind::Label, "WT", 12, 132, 18, 12},
    {Kind::TextBox, "", 42, 144, 36, 14},
    {Kind::TextBox, "", 84, 144, 36, 14},
    {Kind::Label, "X", 78, 144, 6, 12},
    {Kind::Label, "BOLT", 12, 144, 24, 12},
    {Kind::TextBox, "", 60, 162, 48, 14},
    {Kind::Label, "BoltWT", 12, 162, 30, 12},
    {Kind::Label, "NUTWT", 12, 180, 30, 12},
    {Kind::TextBox, "", 60, 180, 48, 14},
    {Kind::ComboBox, "HG20615", 54, 6, 60, 15},
    {Kind::Label, "Standard", 6, 6, 42, 12},
    {Kind::UnitFrame, "Unit", 12, 24, 96, 30},
    {Kind::Picture, "BlindRF1.jpg", 126, 24, 282, 180},
    {Kind::TextBox, "", 348, 72, 30, 14},
    {Kind::TextBox, "", 318, 72, 24, 14},
    {Kind::TextBox, "", 228, 54, 42, 14},
    {Kind::TextBox, "", 228, 78, 42, 14},
    {Kind::TextBox, "", 348, 110, 30, 15},
    {Kind::TextBox, "", 228, 138, 42, 14},
    {Kind::TextBox, "", 330, 138, 28, 15},
};

QRect pixels(double left, double top, double width, double height) {
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    return QRect(qRound(left * pixelsPerPoint), qRound(top * pixelsPerPoint), qRound(width * pixelsPerPoint),
                 qRound(height * pixelsPerPoint));
}

QWidget* makeControl(const Control& control, QWidget* page) {
    switch (control.kind) {
        case Kind::Label:
            return new QLabel(control.text, page);
        case Kind::TextBox:
            return new QLineEdit(page);
        case Kind::HiddenTextBox: {
            auto* box = new QLineEdit(page);
            box->setVisible(false);
            return box;
        }
        case Kind::ComboBox: {
            auto* list = new QComboBox(page);
            list->setEditable(true);
            list->setEditText(control.text);
            return list;
        }
        case Kind::Button:
            return new QPushButton(control.text, page);
        case Kind::UnitFrame: {
            auto* frame = new QGroupBox(control.text, page);
            new QRadioButton("mm", frame);
            new QRadioButton("in", frame);
            const auto options = frame->findChildren<QRadioButton*>();
            options[0]->setGeometry(pixels(0, 6, 36, 18));
            options[1]->setGeometry(pixels(48, 6, 42, 18));
            return frame;
        }
        case Kind::Picture: {
            auto* picture = new QLabel(page);
            const QPixmap drawing(control.text);
            if (drawing.isNull()) {
                std::fprintf(stderr, "cannot decode %s in the current folder\n", control.text);
                std::exit(1);
            }
            picture->setPixmap(drawing);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        }
    }
    return nullptr;
}

QWidget* makePage(std::span<const Control> controls) {
    auto* page = new QWidget;
    for (const Control& control : controls) {
        makeControl(control, page)->setGeometry(pixels(control.left, control.top, control.width, control.height));
    }
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("标准零件");
    window.setFont(QFont(QStringList{"SimSun", "AR PL UMing CN"}, 9, QFont::Normal));
    window.resize(pixels(0, 0, 444, 273.75).size());
    auto* pages = new QTabWidget(&window);
    pages->setGeometry(pixels(6, 6, 426, 264));
    pages->addTab(makePage(flangePage), "管法兰");
    pages->addTab(makePage(blindPage), "法兰盖");
    pages->setCurrentIndex(1);
    QuitAtFirstPaint(window);
    window.show();
    return application.exec();
}
