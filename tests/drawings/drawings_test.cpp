#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drawings/blank.h"
#include "tools/drawings/blind_drawing.h"
#include "tools/drawings/drawing_set.h"
#include "tools/drawings/flange_drawing.h"

namespace {

using drawings::Blank;

struct Part {
    const char* name;
    QSize size;
    std::span<const Blank> (*blanks)();
    // The blanks of the thickness and of the raised face's height: the raised face lies between them.
    std::string_view thicknessBox;
    std::string_view faceHeightBox;
    std::string_view designFile;
    std::string_view lowerRatingsFile;
    std::string_view higherRatingsFile;
};

const Part kParts[] = {
    {"WeldNeck", QSize(383, 288), drawings::FlangeBlanks, "FLC", "FLf1", "FlangeDesign.png", "FlangeRF1.jpg",
     "FlangeRF2.jpg"},
    {"Blind", QSize(313, 174), drawings::BlindBlanks, "BLinDC", "BLinDf1", "BlindDesign.png", "BlindRF1.jpg",
     "BlindRF2.jpg"},
};

void PrintTo(const Part& part, std::ostream* out) { *out << part.name; }

// A read-out box as the page lays it, in points from the page's client area, over a picture whose
// top-left corner lies at a known point of the page; the picture is shown at 96 pixels per inch.
struct PageBox {
    std::string_view name;
    double left;
    double top;
    double width;
    double height;
};

constexpr QPointF kFlangePictureOrigin(126.375, 12);
constexpr PageBox kFlangePageBoxes[] = {
    {"FLL", 156, 60, 30, 14},  {"FLn", 126, 60, 24, 14},    {"FLWNN", 222, 12, 42, 14}, {"PIPEdo", 222, 30, 42, 14},
    {"FLC", 354, 102, 30, 15}, {"FLWNBS", 228, 90, 42, 14}, {"Flfd", 228, 174, 36, 15}, {"FLK", 228, 192, 36, 15},
    {"FLD", 228, 210, 36, 15}, {"FLWNH", 372, 78, 36, 15},  {"FLf1", 348, 141, 30, 15},
};

constexpr QPointF kBlindPictureOrigin(149.625, 48.75);
constexpr PageBox kBlindPageBoxes[] = {
    {"BLinDL", 348, 72, 30, 14},   {"BLinDn", 318, 72, 24, 14},  {"BlindD", 228, 54, 42, 14},
    {"BLinDK", 228, 78, 42, 14},   {"BLinDC", 348, 110, 30, 15}, {"BLinDfd", 228, 138, 42, 14},
    {"BLinDf1", 330, 138, 28, 15},
};

void ExpectBlanksUnderBoxes(std::span<const Blank> blanks, std::span<const PageBox> boxes, QPointF origin) {
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    constexpr double kTolerance = 0.1;
    ASSERT_EQ(blanks.size(), boxes.size());
    for (const PageBox& box : boxes) {
        const Blank& blank = drawings::BlankFor(blanks, box.name);
        EXPECT_NEAR(blank.left, (box.left - origin.x()) * kPixelsPerPoint, kTolerance) << box.name;
        EXPECT_NEAR(blank.top, (box.top - origin.y()) * kPixelsPerPoint, kTolerance) << box.name;
        EXPECT_NEAR(blank.right, (box.left + box.width - origin.x()) * kPixelsPerPoint, kTolerance) << box.name;
        EXPECT_NEAR(blank.bottom, (box.top + box.height - origin.y()) * kPixelsPerPoint, kTolerance) << box.name;
    }
}

QImage Draw(std::string_view fileName) {
    const drawings::NamedDrawing* drawing = drawings::FindDrawing(fileName);
    if (drawing == nullptr) {
        throw std::invalid_argument("no drawing " + std::string(fileName));
    }
    return drawing->draw();
}

int Brightest(const QImage& image, const QRect& area) {
    int brightest = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            brightest = std::max({brightest, qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    }
    return brightest;
}

int InkedPixels(const QImage& image, const QRect& area) {
    int inked = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            inked += image.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    return inked;
}

QRect DifferingPixels(const QImage& a, const QImage& b) {
    QRect differing;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differing |= QRect(x, y, 1, 1);
            }
        }
    }
    return differing;
}

class DrawingsOfPart : public testing::TestWithParam<Part> {};

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingsOfPart, testing::ValuesIn(kParts),
                         [](const testing::TestParamInfo<Part>& info) { return std::string(info.param.name); });

TEST_P(DrawingsOfPart, HaveThePartsPixelSize) {
    const Part& part = GetParam();
    for (const std::string_view file : {part.designFile, part.lowerRatingsFile, part.higherRatingsFile}) {
        EXPECT_EQ(Draw(file).size(), part.size) << file;
    }
}

TEST_P(DrawingsOfPart, LeaveEveryBlankBlack) {
    const Part& part = GetParam();
    for (const std::string_view file : {part.designFile, part.lowerRatingsFile, part.higherRatingsFile}) {
        const QImage drawing = Draw(file);
        for (const Blank& blank : part.blanks()) {
            EXPECT_EQ(Brightest(drawing, drawings::BlankPixels(blank)), 0) << file << ", " << blank.box;
        }
    }
}

// A blank lies on its dimension: line work comes up to its edge.
TEST_P(DrawingsOfPart, RunLineWorkUpToEveryBlank) {
    const Part& part = GetParam();
    const QImage drawing = Draw(part.lowerRatingsFile);
    for (const Blank& blank : part.blanks()) {
        const QRect pixels = drawings::BlankPixels(blank);
        const QRect surrounding = pixels.adjusted(-2, -2, 2, 2);
        EXPECT_GT(InkedPixels(drawing, surrounding) - InkedPixels(drawing, pixels), 0) << blank.box;
    }
}

TEST_P(DrawingsOfPart, DesignTimeDrawingShowsTheLowerRatingsFacing) {
    const Part& part = GetParam();
    EXPECT_EQ(Draw(part.designFile), Draw(part.lowerRatingsFile));
}

// The two facing drawings differ in the raised face and its height dimension only: between the value of the
// thickness and the value of the face height below it, and nowhere in a blank.
TEST_P(DrawingsOfPart, FacingDrawingsDifferOnlyAroundTheRaisedFace) {
    const Part& part = GetParam();
    const QImage lower = Draw(part.lowerRatingsFile);
    const QImage higher = Draw(part.higherRatingsFile);
    const QRect differing = DifferingPixels(lower, higher);
    ASSERT_FALSE(differing.isEmpty());

    const Blank& thickness = drawings::BlankFor(part.blanks(), part.thicknessBox);
    const Blank& faceHeight = drawings::BlankFor(part.blanks(), part.faceHeightBox);
    EXPECT_GE(differing.top(), drawings::BlankPixels(thickness).bottom());
    EXPECT_LT(differing.bottom(), drawings::BlankPixels(faceHeight).top());

    const QRect band(0, differing.top(), part.size.width(), differing.height());
    EXPECT_GT(InkedPixels(higher, band), InkedPixels(lower, band)) << "the higher ratings' face is taller";
}

// What the window loads: the files record 300 dots per inch at the drawing's own pixel size, and their
// blanks stay dark through the JPEG compression.
TEST_P(DrawingsOfPart, WrittenFilesRecord300DotsPerInchAndKeepTheirBlanks) {
    const Part& part = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const std::string_view file : {part.designFile, part.lowerRatingsFile, part.higherRatingsFile}) {
        const QString path = QDir(folder.path()).filePath(QString::fromUtf8(file.data(), file.size()));
        drawings::WriteDrawing(Draw(file), path);

        const QImage written(path);
        ASSERT_FALSE(written.isNull()) << file;
        EXPECT_EQ(written.size(), part.size) << file;
        EXPECT_EQ(std::lround(written.dotsPerMeterX() * 0.0254), 300) << file;
        EXPECT_EQ(std::lround(written.dotsPerMeterY() * 0.0254), 300) << file;
        EXPECT_EQ(QImageReader(path).format(), file.ends_with(".png") ? "png" : "jpeg") << file;
        for (const Blank& blank : part.blanks()) {
            EXPECT_LE(Brightest(written, drawings::BlankPixels(blank)), 40) << file << ", " << blank.box;
        }
    }
}

TEST(Blanks, LieUnderTheReadoutBoxesOfTheirPage) {
    ExpectBlanksUnderBoxes(drawings::FlangeBlanks(), kFlangePageBoxes, kFlangePictureOrigin);
    ExpectBlanksUnderBoxes(drawings::BlindBlanks(), kBlindPageBoxes, kBlindPictureOrigin);
}

TEST(DrawingSet, HoldsTheSixDrawingFiles) {
    std::vector<std::string_view> names;
    for (const drawings::NamedDrawing& drawing : drawings::AllDrawings()) {
        names.push_back(drawing.fileName);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"FlangeDesign.png", "FlangeRF1.jpg", "FlangeRF2.jpg",
                                                    "BlindDesign.png", "BlindRF1.jpg", "BlindRF2.jpg"}));
    EXPECT_EQ(drawings::FindDrawing("FlangeRF3.jpg"), nullptr);
    EXPECT_EQ(drawings::FindDrawing("flangerf1.jpg"), nullptr);
}

TEST(DrawingSet, WritingIntoAMissingFolderThrows) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath("missing/BlindRF1.jpg");
    EXPECT_THROW(drawings::WriteDrawing(Draw("BlindRF1.jpg"), path), std::runtime_error);
}

}  // namespace
