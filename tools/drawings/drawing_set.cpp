#include "tools/drawings/drawing_set.h"

#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

#include "tools/drawings/blind_drawing.h"
#include "tools/drawings/facing.h"
#include "tools/drawings/flange_drawing.h"

namespace drawings {

namespace {

constexpr int kJpegQuality = 95;

constexpr NamedDrawing kDrawings[] = {
    {"FlangeDesign.png", [] { return DrawWeldNeckFlange(Facing::LowerRatings); }},
    {"FlangeRF1.jpg", [] { return DrawWeldNeckFlange(Facing::LowerRatings); }},
    {"FlangeRF2.jpg", [] { return DrawWeldNeckFlange(Facing::HigherRatings); }},
    {"BlindDesign.png", [] { return DrawBlindFlange(Facing::LowerRatings); }},
    {"BlindRF1.jpg", [] { return DrawBlindFlange(Facing::LowerRatings); }},
    {"BlindRF2.jpg", [] { return DrawBlindFlange(Facing::HigherRatings); }},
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
