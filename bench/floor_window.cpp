// The floor of the start-up measure: a window with the same controls as the main window, built from the same
// layout tables (the same kinds, captions, places, font and tab control, and two decoded drawings of the
// same sizes), but as plain Qt widgets, with no database and no behaviour. It quits at its first paint. Run
// it from the folder that holds the drawings FlangeRF1.jpg and BlindRF1.jpg.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "bench/quit_at_first_paint.h"
#include "ui/page_switcher.h"
#include "layout/window_layout.h"

namespace {

// The drawing each page shows, of the size of its design-time drawing.
const char* DrawingFile(const char* picture) {
    return std::strcmp(picture, "FlangePic") == 0 ? "FlangeRF1.jpg" : "BlindRF1.jpg";
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const ui::ControlLayout> controls,
               const ui::WindowLayout& layout);

QWidget* MakeControl(QWidget& container, const ui::ControlLayout& row, const ui::WindowLayout& layout) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
        case ui::ControlKind::Label:
            return new QLabel(caption, &container);
        case ui::ControlKind::CommandButton:
            return new QPushButton(caption, &container);
        case ui::ControlKind::ComboBox: {
            auto* list = new QComboBox(&container);
            list->setEditable(true);
            list->setEditText(caption);
            return list;
        }
        case ui::ControlKind::TextBox:
            return new QLineEdit(caption, &container);
        case ui::ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, &container);
            const auto inside = std::ranges::find_if(
                layout.frames, [&row](const ui::FrameLayout& f) { return std::strcmp(f.name, row.name) == 0; });
            BuildInto(*frame, ui::PointsToPixels(layout.frameClientLeft, layout.frameClientTop), inside->controls,
                      layout);
            return frame;
        }
        case ui::ControlKind::OptionButton:
            return new QRadioButton(caption, &container);
        case ui::ControlKind::PictureBox: {
            auto* picture = new QLabel(&container);
            const QPixmap drawing(DrawingFile(row.name));
            if (drawing.isNull()) {
                std::fprintf(stderr, "cannot decode %s in the current folder\n", DrawingFile(row.name));
                std::exit(1);
            }
            picture->setPixmap(drawing);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        }
    }
    return nullptr;
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const ui::ControlLayout> controls,
               const ui::WindowLayout& layout) {
    for (const ui::ControlLayout& row : controls) {
        QWidget* control = MakeControl(container, row, layout);
        control->setGeometry(ui::PointsToPixels(row.place).translated(clientOrigin));
        if (!row.visible) {
            control->hide();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const ui::WindowLayout& layout = ui::MainWindowLayout();
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(layout.caption));
    window.setFont(
        QFont(QStringList{QString::fromUtf8(layout.fontFamily), QString::fromUtf8(layout.fallbackFontFamily)},
              layout.fontPointSize, QFont::Normal));
    window.setFixedSize(ui::PointsToPixels(layout.clientWidth), ui::PointsToPixels(layout.clientHeight));
    auto* pages = new ui::PageSwitcher(ui::PointsToPixels(layout.pageArea), &window);
    pages->setGeometry(ui::PointsToPixels(layout.pageSwitcher));
    for (const ui::PageLayout& page : layout.pages) {
        BuildInto(*pages->addPage(QString::fromUtf8(page.name), QString::fromUtf8(page.caption)), QPoint(0, 0),
                  page.controls, layout);
    }
    pages->setCurrentIndex(layout.startPage);
    QuitAtFirstPaint(window);
    window.show();
    return application.exec();
}
