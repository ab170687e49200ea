#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>

#include "tests/support/fixture_database.h"
#include "tests/ui/window_probe.h"
#include "ui/picture_view.h"

using namespace Qt::StringLiterals;

// Run at a device pixel ratio of 1 and again at QT_SCALE_FACTOR=2 (tests/ui/CMakeLists.txt).

namespace ui_testing {
namespace {

// The window's device pixel ratio, 1 or 2; under QT_SCALE_FACTOR=2 it must be 2, or the run proves nothing.
int ScaleOf(const QWidget& window) {
    const int scale = window.devicePixelRatioF() > 1 ? 2 : 1;
    EXPECT_EQ(scale, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1);
    return scale;
}

bool Inked(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 64; }

// Checks that each read-out box over the named picture lies on one of its drawing's blanks: the picture as the
// window paints it shows nothing under the box, and its line work comes up to the box's edge. Returns how many
// boxes lie over the drawing.
int BoxesOnBlanks(QWidget& window, const char* name, int scale) {
    auto& picture = Named<ui::PictureView>(window, name);
    const QImage shown = picture.grab().toImage();
    EXPECT_EQ(shown.size(), picture.size() * scale) << name;
    const QRect drawing = picture.contentsRect();
    int boxes = 0;
    for (const QLineEdit* box : picture.parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QRect over = box->geometry().translated(-picture.pos()) & drawing;
        if (over.isEmpty()) {
            continue;
        }
        ++boxes;
        int inkUnder = 0;
        int inkAround = 0;
        const QRect around = over.adjusted(-2, -2, 2, 2) & drawing;
        for (int y = around.top() * scale; y < (around.bottom() + 1) * scale; ++y) {
            for (int x = around.left() * scale; x < (around.right() + 1) * scale; ++x) {
                const bool under = over.contains(x / scale, y / scale);
                (under ? inkUnder : inkAround) += Inked(shown.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(inkUnder, 0) << name << ", " << box->objectName().toStdString();
        EXPECT_GT(inkAround, 0) << name << ", " << box->objectName().toStdString();
    }
    return boxes;
}

TEST(Pictures, ReadoutBoxesCoverTheBlanksOfTheirDrawings) {
    OpenWindow open;
    const int scale = ScaleOf(open.window());
    EXPECT_EQ(BoxesOnBlanks(open.window(), "FlangePic", scale), 11);
    EXPECT_EQ(BoxesOnBlanks(open.window(), "BlindPic", scale), 7);

    // The other window's pages, opened as the user opens it, by its shortcut.
    QTest::keyClick(&open.window(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget& other = Named<QWidget>(open.window(), "otherFlangesWindow");
    const std::map<std::string, int> boxesOver = {{"SOPic", 10}, {"SWPic", 11}, {"THPic", 11}, {"LJPic", 9}};
    for (const auto& [picture, boxes] : boxesOver) {
        EXPECT_EQ(BoxesOnBlanks(other, picture.c_str(), scale), boxes) << picture;
    }
}

// Above a ratio of 1 a picture shows its @2x companion, twice the pixels in the same place; at 1, or without a
// companion of exactly twice its size, the file itself. The design-time drawings are built in at both.
TEST(Pictures, FollowTheScreensPixelRatio) {
    const testing_support::ScratchFolder folder;
    const ScopedWorkingDirectory inFolder(folder.path());
    const std::map<std::string, QSize> files = {{"FlangeRF1.jpg", {30, 20}},
                                                {"FlangeRF1@2x.jpg", {60, 40}},
                                                {"FlangeRF2.jpg", {40, 20}},
                                                {"BlindRF1.jpg", {50, 20}},
                                                {"BlindRF1@2x.jpg", {70, 40}}};
    for (const auto& [file, size] : files) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(QString::fromStdString(file), "JPG"));
    }

    OpenWindow open;
    const int scale = ScaleOf(open.window());
    const auto expectShown = [&open](const char* picture, QSize size, int ratio) {
        const QPixmap& shown = Named<ui::PictureView>(open.window(), picture).picture();
        EXPECT_EQ(shown.size(), size * ratio) << picture;
        EXPECT_EQ(shown.devicePixelRatio(), ratio) << picture;
    };
    expectShown("FlangePic", QSize(383, 288), scale);
    expectShown("BlindPic", QSize(313, 174), scale);
    const QString designAtScale = scale == 2 ? u":/drawings/FlangeDesign@2x.bmp"_s : u":/drawings/FlangeDesign.bmp"_s;
    EXPECT_EQ(
        Named<ui::PictureView>(open.window(), "FlangePic").picture().toImage().convertToFormat(QImage::Format_RGB32),
        QImage(designAtScale).convertToFormat(QImage::Format_RGB32));

    open.showPage("Flange");
    open.click("FLUnit_mm");
    open.choose("FlangePN", u"2.0"_s);
    expectShown("FlangePic", QSize(30, 20), scale);
    open.choose("FlangePN", u"11.0"_s);
    expectShown("FlangePic", QSize(40, 20), 1);
    open.showPage("blind");
    open.choose("BLinDPN", u"2.0"_s);
    expectShown("BlindPic", QSize(50, 20), 1);
    EXPECT_TRUE(open.messages().empty());
}

}  // namespace
}  // namespace ui_testing
