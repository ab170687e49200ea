#include "tools/drawings/drawing_set.h"

#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

#include "tools/drawings/blind_drawing.h"
#include "tools/drawings/flange_drawing.h"

namespace drawings {

namespace {

constexpr int kJpegQuality = 95;

constexpr NamedDrawing kDrawings[] = {
    {"FlangeDesign.png", WeldNeckFlangeDrawing, Facing::LowerRatings, 1},
    {"FlangeDesign@2x.png", WeldNeckFlangeDrawing, Facing::LowerRatings, 2},
    {"FlangeRF1.jpg", WeldNeckFlangeDrawing, Facing::LowerRatings, 1},
    {"FlangeRF1@2x.jpg", WeldNeckFlangeDrawing, Facing::LowerRatings, 2},
    {"FlangeRF2.jpg", WeldNeckFlangeDrawing, Facing::HigherRatings, 1},
    {"FlangeRF2@2x.jpg", WeldNeckFlangeDrawing, Facing::HigherRatings, 2},
    {"BlindDesign.png", BlindFlangeDrawing, Facing::LowerRatings, 1},
    {"BlindDesign@2x.png", BlindFlangeDrawing, Facing::LowerRatings, 2},
    {"BlindRF1.jpg", BlindFlangeDrawing, Facing::LowerRatings, 1},
    {"BlindRF1@2x.jpg", BlindFlangeDrawing, Facing::LowerRatings, 2},
    {"BlindRF2.jpg", BlindFlangeDrawing, Facing::HigherRatings, 1},
    {"BlindRF2@2x.jpg", BlindFlangeDrawing, Facing::HigherRatings, 2},
};

}  // namespace

std::span<const NamedDrawing> AllDrawings() { return kDrawings; }

const NamedDrawing* FindDrawing(std::string_view fileName) {
    for (const NamedDrawing& drawing : kDrawings) {
        if (drawing.fileName == fileName) {
            return &drawing;
        }
    }
    return nullptr;
}

QImage Draw(const NamedDrawing& drawing) { return Rasterise(drawing.part(), drawing.facing, drawing.scale); }

void WriteDrawing(const QImage& drawing, const QString& path) {
    QImageWriter writer(path);
    // The writer only settles the format from the suffix when it writes; a PNG takes its default compression.
    if (QFileInfo(path).suffix().compare("jpg", Qt::CaseInsensitive) == 0) {
        writer.setQuality(kJpegQuality);
    }
    if (!writer.write(drawing)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

}  // namespace drawings
