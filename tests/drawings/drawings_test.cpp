#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drawings/blank.h"
#include "drawings/blind_drawing.h"
#include "drawings/drawing_set.h"
#include "drawings/flange_drawing.h"
#include "drawings/lap_joint_drawing.h"
#include "drawings/slip_on_drawing.h"
#include "drawings/socket_weld_drawing.h"
#include "drawings/threaded_drawing.h"
#include "lookup/facings.h"
#include "lookup/other_pages.h"

namespace {

using drawings::Blank;

struct Part {
    const char* name;
    const drawings::PartDrawing& (*drawing)();
    // The read-out boxes stacked above the page's picture, whose blanks the drawing leaves.
    std::vector<std::string_view> boxes;
    // The blanks of the thickness and of the raised face's height: the raised face lies between them. A part
    // with no raised face of its own has no face height box.
    std::string_view thicknessBox;
    std::string_view faceHeightBox;
    std::string_view designFile;
    std::string_view lowerRatingsFile;
    std::string_view higherRatingsFile;
};

const Part kParts[] = {
    {"WeldNeck",
     drawings::WeldNeckFlangeDrawing,
     {"FLL", "FLn", "FLWNN", "PIPEdo", "FLC", "FLWNBS", "Flfd", "FLK", "FLD", "FLWNH", "FLf1"},
     "FLC",
     "FLf1",
     "FlangeDesign.bmp",
     "FlangeRF1.jpg",
     "FlangeRF2.jpg"},
    {"Blind",
     drawings::BlindFlangeDrawing,
     {"BLinDL", "BLinDn", "BlindD", "BLinDK", "BLinDC", "BLinDfd", "BLinDf1"},
     "BLinDC",
     "BLinDf1",
     "BlindDesign.bmp",
     "BlindRF1.jpg",
     "BlindRF2.jpg"},
    {"SlipOn",
     drawings::SlipOnFlangeDrawing,
     {"SOL", "SOn", "SON", "SOB", "SOC", "SOfd", "SOK", "SOD", "SOH", "SOf1"},
     "SOC",
     "SOf1",
     "SlipOnDesign.bmp",
     "SlipOnRF1.jpg",
     "SlipOnRF2.jpg"},
    {"SocketWeld",
     drawings::SocketWeldFlangeDrawing,
     {"SWL", "SWn", "SWN", "SWB", "SWDepth", "SWC", "SWfd", "SWK", "SWD", "SWH", "SWf1"},
     "SWC",
     "SWf1",
     "SocketWeldDesign.bmp",
     "SocketWeldRF1.jpg",
     "SocketWeldRF2.jpg"},
    {"Threaded",
     drawings::ThreadedFlangeDrawing,
     {"THL", "THn", "THN", "THT", "THQ", "THC", "THfd", "THK", "THD", "THH", "THf1"},
     "THC",
     "THf1",
     "ThreadedDesign.bmp",
     "ThreadedRF1.jpg",
     "ThreadedRF2.jpg"},
    {"LapJoint",
     drawings::LapJointFlangeDrawing,
     {"LJL", "LJn", "LJN", "LJB", "LJr", "LJC", "LJK", "LJD", "LJH"},
     "LJC",
     "",
     "LapJointDesign.bmp",
     "LapJointRF1.jpg",
     "LapJointRF2.jpg"},
};

void PrintTo(const Part& part, std::ostream* out) { *out << part.name; }

// The @2x companion of a drawing file: "FlangeRF1.jpg" gives "FlangeRF1@2x.jpg".
std::string AtTwice(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    return std::string(file.substr(0, dot)) + "@2x" + std::string(file.substr(dot));
}

// The drawing's files at both scales.
std::vector<std::string> FilesOf(const Part& part) {
    std::vector<std::string> files;
    for (const std::string_view file : {part.designFile, part.lowerRatingsFile, part.higherRatingsFile}) {
        files.emplace_back(file);
        files.push_back(AtTwice(file));
    }
    return files;
}

int ScaleOf(std::string_view file) { return file.find("@2x") == std::string_view::npos ? 1 : 2; }

QRect Scaled(const QRect& pixels, int scale) { return QRect(pixels.topLeft() * scale, pixels.size() * scale); }

QImage Draw(std::string_view fileName) {
    const drawings::NamedDrawing* drawing = drawings::FindDrawing(fileName);
    if (drawing == nullptr) {
        throw std::invalid_argument("no drawing " + std::string(fileName));
    }
    return drawings::Draw(*drawing);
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

TEST_P(DrawingsOfPart, HaveThePartsPixelSizeTimesTheirScale) {
    const Part& part = GetParam();
    for (const std::string& file : FilesOf(part)) {
        EXPECT_EQ(Draw(file).size(), part.drawing().size * ScaleOf(file)) << file;
    }
}

TEST_P(DrawingsOfPart, LeaveEveryBlankBlack) {
    const Part& part = GetParam();
    for (const std::string& file : FilesOf(part)) {
        const QImage drawing = Draw(file);
        for (const Blank& blank : part.drawing().blanks()) {
            EXPECT_EQ(Brightest(drawing, Scaled(blank.pixels, ScaleOf(file))), 0) << file << ", " << blank.box;
        }
    }
}

// A box covers line work of dimensions only, never the part or the pipe or stub end joined to it: painted with
// the dimensions, centre lines and ground transparent, so that leaving the blanks clears nothing, the part shows
// nowhere under a blank but for the faint edge of a smoothed line.
TEST_P(DrawingsOfPart, KeepThePartClearOfEveryBlank) {
    const Part& part = GetParam();
    const drawings::Palette partOnly = {.ground = Qt::transparent,
                                        .outline = Qt::white,
                                        .hatching = Qt::white,
                                        .annotation = Qt::transparent,
                                        .centre = Qt::transparent,
                                        .adjacent = Qt::white};
    for (const drawings::Facing facing : {drawings::Facing::LowerRatings, drawings::Facing::HigherRatings}) {
        QImage image(part.drawing().size, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            part.drawing().paint(painter, facing, partOnly);
        }
        ASSERT_GT(Brightest(image, image.rect()), 128);
        for (const Blank& blank : part.drawing().blanks()) {
            EXPECT_LE(Brightest(image, blank.pixels), 128) << blank.box;
        }
    }
}

// The blanks are those of the boxes over the drawing, each inside it.
TEST_P(DrawingsOfPart, LeaveABlankForEveryBoxOverThem) {
    const Part& part = GetParam();
    std::vector<std::string_view> boxes;
    for (const Blank& blank : part.drawing().blanks()) {
        boxes.push_back(blank.box);
        EXPECT_TRUE(QRect(QPoint(0, 0), part.drawing().size).contains(blank.pixels)) << blank.box;
    }
    EXPECT_EQ(boxes, part.boxes);
}

// Twice the pixels, the same drawing: scaled down, the 2x drawing matches the 1x one nearly everywhere.
TEST_P(DrawingsOfPart, AtTwiceTheScaleShowTheSameDrawing) {
    const Part& part = GetParam();
    const QImage once = Draw(part.lowerRatingsFile);
    const QImage twice = Draw(AtTwice(part.lowerRatingsFile))
                             .scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    int far = 0;
    for (int y = 0; y < once.height(); ++y) {
        for (int x = 0; x < once.width(); ++x) {
            const QRgb a = once.pixel(x, y);
            const QRgb b = twice.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            far += difference > 128 ? 1 : 0;
        }
    }
    EXPECT_LT(far, once.width() * once.height() / 100);
}

// A blank lies on its dimension: line work comes up to its edge.
TEST_P(DrawingsOfPart, RunLineWorkUpToEveryBlank) {
    const Part& part = GetParam();
    const QImage drawing = Draw(part.lowerRatingsFile);
    for (const Blank& blank : part.drawing().blanks()) {
        const QRect& pixels = blank.pixels;
        const QRect surrounding = pixels.adjusted(-2, -2, 2, 2);
        EXPECT_GT(InkedPixels(drawing, surrounding) - InkedPixels(drawing, pixels), 0) << blank.box;
    }
}

TEST_P(DrawingsOfPart, DesignTimeDrawingShowsTheLowerRatingsFacing) {
    const Part& part = GetParam();
    EXPECT_EQ(Draw(part.designFile), Draw(part.lowerRatingsFile));
}

// The two facing drawings differ in the raised face and its height dimension only: between the value of the
// thickness and the value of the face height below it, and nowhere in a blank. A part with no raised face of its
// own shows one drawing for both.
TEST_P(DrawingsOfPart, FacingDrawingsDifferOnlyAroundTheRaisedFace) {
    const Part& part = GetParam();
    const QImage lower = Draw(part.lowerRatingsFile);
    const QImage higher = Draw(part.higherRatingsFile);
    if (part.faceHeightBox.empty()) {
        EXPECT_EQ(lower, higher);
        return;
    }
    const QRect differing = DifferingPixels(lower, higher);
    ASSERT_FALSE(differing.isEmpty());

    const Blank& thickness = drawings::BlankFor(part.drawing().blanks(), part.thicknessBox);
    const Blank& faceHeight = drawings::BlankFor(part.drawing().blanks(), part.faceHeightBox);
    EXPECT_GE(differing.top(), thickness.pixels.bottom());
    EXPECT_LT(differing.bottom(), faceHeight.pixels.top());

    const QRect band(0, differing.top(), part.drawing().size.width(), differing.height());
    EXPECT_GT(InkedPixels(higher, band), InkedPixels(lower, band)) << "the higher ratings' face is taller";
}

// What the window loads: the files record 300 dots per inch at the drawing's own pixel size (600 at twice
// the pixels, so that both print at one size), and their blanks stay dark through the JPEG compression.
TEST_P(DrawingsOfPart, WrittenFilesRecordTheirResolutionAndKeepTheirBlanks) {
    const Part& part = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const std::string& file : FilesOf(part)) {
        const int scale = ScaleOf(file);
        const QString path = QDir(folder.path()).filePath(QString::fromStdString(file));
        drawings::WriteDrawing(Draw(file), path);

        const QImage written(path);
        ASSERT_FALSE(written.isNull()) << file;
        EXPECT_EQ(written.size(), part.drawing().size * scale) << file;
        EXPECT_EQ(std::lround(written.dotsPerMeterX() * 0.0254), 300 * scale) << file;
        EXPECT_EQ(std::lround(written.dotsPerMeterY() * 0.0254), 300 * scale) << file;
        EXPECT_EQ(QImageReader(path).format(), file.ends_with(".bmp") ? "bmp" : "jpeg") << file;
        for (const Blank& blank : part.drawing().blanks()) {
            EXPECT_LE(Brightest(written, Scaled(blank.pixels, scale)), 40) << file << ", " << blank.box;
        }
    }
}

TEST(DrawingSet, HoldsEveryPagesDrawingFilesAtBothScales) {
    std::vector<std::string> names;
    for (const drawings::NamedDrawing& drawing : drawings::AllDrawings()) {
        names.emplace_back(drawing.fileName);
    }
    std::vector<std::string> expected;
    for (const Part& part : kParts) {
        const std::vector<std::string> files = FilesOf(part);
        expected.insert(expected.end(), files.begin(), files.end());
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 12),
              (std::vector<std::string>{"FlangeDesign.bmp", "FlangeDesign@2x.bmp", "FlangeRF1.jpg", "FlangeRF1@2x.jpg",
                                        "FlangeRF2.jpg", "FlangeRF2@2x.jpg", "BlindDesign.bmp", "BlindDesign@2x.bmp",
                                        "BlindRF1.jpg", "BlindRF1@2x.jpg", "BlindRF2.jpg", "BlindRF2@2x.jpg"}));
    EXPECT_EQ(drawings::FindDrawing("FlangeRF3.jpg"), nullptr);
    EXPECT_EQ(drawings::FindDrawing("flangerf1.jpg"), nullptr);
}

// What the build draws and installs is the drawing set, file for file.
TEST(DrawingSet, IsTheBuildsListOfDrawingFiles) {
    std::vector<std::string> names;
    for (const drawings::NamedDrawing& drawing : drawings::AllDrawings()) {
        names.emplace_back(drawing.fileName);
    }
    const QStringList built = QStringLiteral(HGFLANGE_DRAWING_FILES).split(u' ');
    std::vector<std::string> buildList;
    for (const QString& file : built) {
        buildList.push_back(file.toStdString());
    }
    std::ranges::sort(names);
    std::ranges::sort(buildList);
    EXPECT_EQ(names, buildList);
}

// The pages of both windows, in the drawing set's order.
std::vector<lookup::PageDescription> AllPages() {
    std::vector<lookup::PageDescription> pages(lookup::kWindowPages.begin(), lookup::kWindowPages.end());
    pages.insert(pages.end(), lookup::kOtherPages.begin(), lookup::kOtherPages.end());
    return pages;
}

// What the window shows and the data sheet paints for a page's row is that page's own part, whatever its facing
// and rating: a slip-on row drawn as a weld-neck flange fails here.
TEST(DrawingSet, DrawsEachPageWithItsOwnPart) {
    const std::vector<lookup::PageDescription> pages = AllPages();
    ASSERT_EQ(pages.size(), std::size(kParts));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const lookup::PageDescription& page = pages[i];
        const Part& part = kParts[i];
        std::vector<std::string> files = {lookup::DesignDrawingFile(page)};
        for (const lookup::Facing& facing : lookup::kFacings) {
            for (int number = 1; number <= facing.drawingCount; ++number) {
                files.push_back(lookup::FacingDrawingFile(page, facing, number));
            }
        }
        for (const std::string& file : files) {
            SCOPED_TRACE(std::string(page.name) + ", " + file);
            const drawings::NamedDrawing* drawing = drawings::FindDrawing(file);
            ASSERT_NE(drawing, nullptr);
            EXPECT_EQ(&drawing->part(), &part.drawing());
            const drawings::NamedDrawing* atTwice = drawings::FindDrawing(AtTwice(file));
            ASSERT_NE(atTwice, nullptr);
            EXPECT_EQ(atTwice->part, drawing->part);
        }
    }
}

// Each facing's dimensions have a read-out box on every page with a raised face of its own, and a blank for it on
// every drawing of the facing; the lap-joint page, whose stub end carries the face, has neither.
TEST(DrawingSet, LeavesABlankForEveryFacingDimensionOnEachPage) {
    for (const lookup::PageDescription& page : AllPages()) {
        if (page.name == "LapJoint") {
            for (const std::string_view column : lookup::kRaisedFaceColumns) {
                EXPECT_EQ(std::ranges::find(page.readouts, column, &lookup::ReadoutColumn::column), page.readouts.end());
            }
            continue;
        }
        for (const lookup::Facing& facing : lookup::kFacings) {
            for (const std::string_view column : facing.columns) {
                SCOPED_TRACE(std::string(page.name) + ", " + std::string(column));
                const auto readout = std::ranges::find(page.readouts, column, &lookup::ReadoutColumn::column);
                ASSERT_NE(readout, page.readouts.end());
                for (int number = 1; number <= facing.drawingCount; ++number) {
                    const drawings::NamedDrawing* drawing =
                        drawings::FindDrawing(lookup::FacingDrawingFile(page, facing, number));
                    ASSERT_NE(drawing, nullptr);
                    EXPECT_NO_THROW(drawings::BlankFor(drawing->part().blanks(), readout->box));
                }
            }
        }
    }
}

TEST(DrawingSet, WritingIntoAMissingFolderThrows) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("missing/BlindRF1.jpg"));
    EXPECT_THROW(drawings::WriteDrawing(Draw("BlindRF1.jpg"), path), std::runtime_error);
}

}  // namespace
