/*
 * Lists the picture files of the drawings and renders or writes them one at a time. MakeDrawings
 * joins the pages and facings of the lookup tables with the two tables here, which map a page's
 * drawing name to its part and a facing's code to what its drawings show. AllDrawings keeps that
 * list, FindDrawing searches it by file name, and Draw turns an entry into an image that
 * WriteDrawing can save.
 */
#include "drawings/drawing_set.h"

#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "drawings/blind_drawing.h"
#include "drawings/flange_drawing.h"
#include "drawings/lap_joint_drawing.h"
#include "drawings/palette.h"
#include "drawings/slip_on_drawing.h"
#include "drawings/socket_weld_drawing.h"
#include "drawings/threaded_drawing.h"
#include "lookup/facings.h"
#include "lookup/other_pages.h"

namespace drawings {

namespace {

constexpr int kJpegQuality = 95;

// The drawing of the part of each page, by the name its page description gives it.
struct PartDrawingRow {
    std::string_view drawing;
    // Held as a function, so listing the drawings calls none of them; Draw does.
    const PartDrawing& (*part)();
};

constexpr PartDrawingRow kPartDrawings[] = {
    {"Flange", WeldNeckFlangeDrawing},
    {"Blind", BlindFlangeDrawing},
    {"SlipOn", SlipOnFlangeDrawing},
    {"SocketWeld", SocketWeldFlangeDrawing},
    {"Threaded", ThreadedFlangeDrawing},
    {"LapJoint", LapJointFlangeDrawing},
};

// What each of a facing's drawings shows, by the facing's code, in the order of the facing's drawings.
struct FacingDrawings {
    std::string_view code;
    std::span<const Facing> drawings;
};

constexpr Facing kRaisedFaces[] = {Facing::LowerRatings, Facing::HigherRatings};

// Every facing in lookup::kFacings needs a row here, with as many entries as its drawingCount, or
// building the list throws. An entry's position fixes its file: the first belongs to drawing
// number 1, the second to number 2.
constexpr FacingDrawings kFacingDrawings[] = {
    {"RF", kRaisedFaces},
};

std::span<const Facing> DrawingsOf(const lookup::Facing& facing) {
    const auto found = std::ranges::find(kFacingDrawings, facing.code, &FacingDrawings::code);
    if (found == std::end(kFacingDrawings) || found->drawings.size() != static_cast<std::size_t>(facing.drawingCount)) {
        throw std::out_of_range("the drawing set has no drawings of the facing " + std::string(facing.code));
    }
    return found->drawings;
}

const PartDrawingRow& PartDrawingOf(const lookup::PageDescription& page) {
    const auto found = std::ranges::find(kPartDrawings, page.drawing, &PartDrawingRow::drawing);
    if (found == std::end(kPartDrawings)) {
        throw std::out_of_range("the drawing set has no drawing " + std::string(page.drawing));
    }
    return *found;
}

std::string AtTwice(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

std::vector<NamedDrawing> MakeDrawings() {
    std::vector<NamedDrawing> drawings;
    const auto add = [&](const std::string& file, const PartDrawing& (*part)(), Facing facing) {
        drawings.push_back({file, part, facing, 1});
        drawings.push_back({AtTwice(file), part, facing, 2});
    };
    const auto addPage = [&](const lookup::PageDescription& page) {
        const auto part = PartDrawingOf(page).part;
        add(lookup::DesignDrawingFile(page), part, DrawingsOf(lookup::DrawnFacing()).front());
        // Each call of add appends two entries, so a page with the single facing RF and its two
        // drawings yields six: two for the design-time drawing and four for the facing.
        for (const lookup::Facing& facing : lookup::kFacings) {
            const std::span<const Facing> shown = DrawingsOf(facing);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                add(lookup::FacingDrawingFile(page, facing, static_cast<int>(i) + 1), part, shown[i]);
            }
        }
    };
    std::ranges::for_each(lookup::kWindowPages, addPage);
    std::ranges::for_each(lookup::kOtherPages, addPage);
    return drawings;
}

}  // namespace

std::span<const NamedDrawing> AllDrawings() {
    // Built on the first call and unchanged afterwards, which keeps the pointers handed out by
    // FindDrawing valid. A page or facing without a row in the tables surfaces here as
    // std::out_of_range.
    static const std::vector<NamedDrawing> drawings = MakeDrawings();
    return drawings;
}

const NamedDrawing* FindDrawing(std::string_view fileName) {
    const std::span<const NamedDrawing> all = AllDrawings();
    // The match is exact, including case and any @2x mark.
    const auto found = std::ranges::find(all, fileName, &NamedDrawing::fileName);
    return found == all.end() ? nullptr : &*found;
}

QImage Draw(const NamedDrawing& drawing) { return Rasterise(drawing.part(), drawing.facing, drawing.scale); }

void WriteDrawing(const QImage& drawing, const QString& path) {
    QImageWriter writer(path);
    // The writer only settles the format from the suffix when it writes. A BMP is a design-time drawing, which
    // the window reads as it starts: one of a palette, eight bits a pixel, is read without decoding.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1StringView("jpg"), Qt::CaseInsensitive) == 0) {
        writer.setQuality(kJpegQuality);
    }
    const bool paletted = suffix.compare(QLatin1StringView("bmp"), Qt::CaseInsensitive) == 0;
    // Only a BMP is reduced to a palette; any other format gets the image as it was passed in. The
    // writer reports failure by its return value, which is turned into an exception here.
    if (!writer.write(paletted ? WithPalette(drawing) : drawing)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

}  // namespace drawings
