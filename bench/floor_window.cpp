// The floor of the start-up measure: a window with the same controls as the main window, built from the same
// layout tables (the same kinds, captions, places, font and tab control, and two decoded drawings of the
// same sizes), but as plain Qt widgets, with no database and no behaviour. It quits at its first paint. Run
// it from the folder that holds the pages' first facing drawings (FlangeRF1.jpg, BlindRF1.jpg).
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
#include <string>
#include <string_view>

#include "bench/quit_at_first_paint.h"
#include "layout/window_layout.h"
#include "lookup/facings.h"
#include "lookup/page_description.h"
#include "ui/page_switcher.h"

namespace {

// The drawing the page of that picture box shows first, named as the program names it, of the size of the page's
// design-time drawing.
std::string DrawingFile(std::string_view picture) {
    const auto page = std::ranges::find(lookup::kWindowPages, picture,
                                        [](const lookup::PageDescription& row) { return row.controls.picture; });
    if (page == lookup::kWindowPages.end()) {
        std::fprintf(stderr, "no page shows the picture box %s\n", std::string(picture).c_str());
        std::exit(1);
    }
    return lookup::FacingDrawingFile(*page, lookup::DrawnFacing(), 1);
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const layout::ControlLayout> controls,
               const layout::WindowLayout& layout);

QWidget* MakeControl(QWidget& container, const layout::ControlLayout& row, const layout::WindowLayout& layout) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
        case layout::ControlKind::Label:
            return new QLabel(caption, &container);
        case layout::ControlKind::CommandButton:
            return new QPushButton(caption, &container);
        case layout::ControlKind::ComboBox: {
            auto* list = new QComboBox(&container);
            list->setEditable(true);
            list->setEditText(caption);
            return list;
        }
        case layout::ControlKind::TextBox:
            return new QLineEdit(caption, &container);
        case layout::ControlKind::Frame: {
            auto* frame = new QGroupBox(caption, &container);
            const auto inside = std::ranges::find_if(
                layout.frames, [&row](const layout::FrameLayout& f) { return std::strcmp(f.name, row.name) == 0; });
            BuildInto(*frame, layout::PointsToPixels(layout.frameClientLeft, layout.frameClientTop), inside->controls,
                      layout);
            return frame;
        }
        case layout::ControlKind::OptionButton:
            return new QRadioButton(caption, &container);
        case layout::ControlKind::PictureBox: {
            auto* picture = new QLabel(&container);
            const std::string file = DrawingFile(row.name);
            const QPixmap drawing(QString::fromStdString(file));
            if (drawing.isNull()) {
                std::fprintf(stderr, "cannot decode %s in the current folder\n", file.c_str());
                std::exit(1);
            }
            picture->setPixmap(drawing);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        }
    }
    return nullptr;
}

void BuildInto(QWidget& container, QPoint clientOrigin, std::span<const layout::ControlLayout> controls,
               const layout::WindowLayout& layout) {
    for (const layout::ControlLayout& row : controls) {
        QWidget* control = MakeControl(container, row, layout);
        control->setGeometry(layout::PointsToPixels(row.place).translated(clientOrigin));
        if (!row.visible) {
            control->hide();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const layout::WindowLayout& layout = layout::MainWindowLayout();
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(layout.caption));
    window.setFont(
        QFont(QStringList{QString::fromUtf8(layout.fontFamily), QString::fromUtf8(layout.fallbackFontFamily)},
              layout.fontPointSize, QFont::Normal));
    window.setFixedSize(layout::PointsToPixels(layout.clientWidth), layout::PointsToPixels(layout.clientHeight));
    auto* pages = new ui::PageSwitcher(layout::PointsToPixels(layout.pageArea), &window);
    pages->setGeometry(layout::PointsToPixels(layout.pageSwitcher));
    for (const layout::PageLayout& page : layout.pages) {
        BuildInto(*pages->addPage(QString::fromUtf8(page.name), QString::fromUtf8(page.caption)), QPoint(0, 0),
                  page.controls, layout);
    }
    pages->setCurrentIndex(layout.startPage);
    QuitAtFirstPaint(window);
    window.show();
    return application.exec();
}
