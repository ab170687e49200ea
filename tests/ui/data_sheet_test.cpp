// The data sheet paints the drawing its row names: the page's part at the row's raised-face height.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>
#include <string>

#include "ui/data_sheet.h"

namespace ui_testing {
namespace {

// An A4 sheet at a low resolution, of a row that has nothing but its drawing.
QImage SheetWithDrawing(const std::string& drawing) {
    QImage sheet(413, 585, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(1969);
    sheet.setDotsPerMeterY(1969);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    ui::PaintDataSheet(painter, lookup::FoundRow{.drawing = drawing}, ui::SheetStamp{"hgflange", QDate(2026, 3, 14)});
    return sheet;
}

struct DrawingPair {
    const char* name;
    std::string drawing;
    std::string other;
    bool same;
};

void PrintTo(const DrawingPair& pair, std::ostream* out) { *out << pair.name; }

class SheetDrawing : public ::testing::TestWithParam<DrawingPair> {};

TEST_P(SheetDrawing, IsTheOneTheRowNames) {
    const DrawingPair& c = GetParam();
    EXPECT_EQ(SheetWithDrawing(c.drawing) == SheetWithDrawing(c.other), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, SheetDrawing,
    ::testing::Values(DrawingPair{"RaisedFaceHeightsDiffer", "BlindRF1.jpg", "BlindRF2.jpg", false},
                      DrawingPair{"PartsDiffer", "BlindRF1.jpg", "FlangeRF1.jpg", false},
                      DrawingPair{"NoDrawingDiffers", "FlangeRF2.jpg", "", false},
                      DrawingPair{"DesignShowsTheLowerRatings", "BlindDesign.png", "BlindRF1.jpg", true},
                      DrawingPair{"ScaleDoesNotMatter", "FlangeRF2.jpg", "FlangeRF2@2x.jpg", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_testing
