#include "ui/data_sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <optional>
#include <vector>

#include "data/column_names.h"
#include "lookup/result_text.h"
#include "tools/drawings/drawing_set.h"

namespace ui {

namespace {

// Sizes in millimetres on the paper, fonts in points.
constexpr double kMargin = 15;
constexpr double kTop = 14;
constexpr double kDrawingHeight = 105;
// The blind flange's drawing is smaller; it is printed no larger than the weld-neck flange's.
constexpr double kMostMmPerPixel = 0.42;
constexpr double kRowHeight = 5.4;
constexpr double kTextInset = 1.5;
constexpr double kTitlePoints = 15;
constexpr double kSubtitlePoints = 10.5;
constexpr double kTablePoints = 8.5;
constexpr double kValuePoints = 8;
constexpr double kSmallPoints = 7.5;

const QColor kInk(0, 0, 0);
const QColor kValueInk(10, 50, 140);
const QColor kGrey(110, 110, 110);
const QColor kShading(238, 241, 246);

// Latin text in DejaVu Sans, Chinese glyphs from the Ming face that the window falls back on too.
QFont SheetFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "AR PL UMing CN"});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without ligatures, so that a text extractor finds "flange", not "ﬂange".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The table's columns: symbol, Chinese name, English name, value, unit, their widths parts of 180.
struct Column {
    double width;
    Qt::Alignment align;
};
constexpr Column kColumns[] = {
    {25, Qt::AlignLeft}, {42, Qt::AlignLeft}, {71, Qt::AlignLeft}, {24, Qt::AlignRight}, {18, Qt::AlignLeft},
};

// Paints in millimetres from the paper's top-left corner, whatever the device's resolution.
class Sheet {
public:
    explicit Sheet(QPainter& painter)
        : painter_(painter),
          perMm_(painter.device()->logicalDpiX() / 25.4),
          width_(painter.device()->width() / perMm_),
          height_(painter.device()->height() / perMm_) {}

    double height() const { return height_; }
    double textWidth() const { return width_ - 2 * kMargin; }
    QRectF rect(double left, double top, double width, double height) const {
        return QRectF(left * perMm_, top * perMm_, width * perMm_, height * perMm_);
    }

    void text(const QRectF& place, const QString& text, const QFont& font, Qt::Alignment align,
              const QColor& colour = kInk) {
        painter_.setFont(font);
        painter_.setPen(colour);
        painter_.drawText(place, align | Qt::TextSingleLine, text);
    }
    void rule(double top, double weight, const QColor& colour = kInk) {
        painter_.setPen(QPen(colour, weight * perMm_));
        painter_.drawLine(QPointF(kMargin * perMm_, top * perMm_), QPointF((width_ - kMargin) * perMm_, top * perMm_));
    }
    void shade(const QRectF& place, const QColor& colour) { painter_.fillRect(place, colour); }
    // Wrapped text from `top`; returns where it ends.
    double paragraph(double top, const QString& text, const QFont& font, const QColor& colour) {
        const QRectF place = rect(kMargin, top, textWidth(), height_);
        painter_.setFont(font);
        painter_.setPen(colour);
        QRectF used;
        painter_.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        return top + used.height() / perMm_;
    }

    QPainter& painter() { return painter_; }
    double perMm() const { return perMm_; }

private:
    QPainter& painter_;
    double perMm_;
    double width_;
    double height_;
};

double PaintTitle(Sheet& sheet, const lookup::FoundRow& row) {
    const db::Names& part = db::NameOf(row.part);
    const QString title = Q(row.standard) + "   " + Q(part.chinese) + "   " + Q(part.english);
    sheet.text(sheet.rect(kMargin, kTop, sheet.textWidth(), 8), title, SheetFont(kTitlePoints, true),
               Qt::AlignLeft | Qt::AlignVCenter);
    const lookup::Designations rating = lookup::RatingOf(row);
    const lookup::Designations size = lookup::SizeOf(row);
    const QString keys = Q(rating.metric) + " / " + Q(rating.imperial) + "     " + Q(size.metric) + " / " +
                         Q(size.imperial) + "     " + Q(row.facing);
    sheet.text(sheet.rect(kMargin, kTop + 8.5, sheet.textWidth(), 6), keys, SheetFont(kSubtitlePoints),
               Qt::AlignLeft | Qt::AlignVCenter);
    const double end = kTop + 16.5;
    sheet.rule(end, 0.4);
    return end;
}

// The drawing the row's page shows for it, as large as fits the band under the title, each value written in its
// blank; nothing for a row of no drawing.
double PaintDrawing(Sheet& sheet, const lookup::FoundRow& row, double top) {
    const drawings::NamedDrawing* shown = drawings::FindDrawing(row.drawing);
    if (shown == nullptr) {
        return top;
    }
    const drawings::PartDrawing& drawing = shown->part();
    const double band = top + 4;
    const double mmPerPixel =
        std::min({sheet.textWidth() / drawing.size.width(), kDrawingHeight / drawing.size.height(), kMostMmPerPixel});
    const double left = kMargin + (sheet.textWidth() - drawing.size.width() * mmPerPixel) / 2;
    QTransform place;
    place.translate(left * sheet.perMm(), band * sheet.perMm());
    place.scale(mmPerPixel * sheet.perMm(), mmPerPixel * sheet.perMm());

    QPainter& painter = sheet.painter();
    painter.save();
    painter.setTransform(place, true);
    drawing.paint(painter, shown->facing, drawings::kPaperPalette);
    painter.restore();

    const QFont font = SheetFont(kValuePoints);
    for (const lookup::FoundValue& value : row.values) {
        const auto blank = std::ranges::find(drawing.blanks(), value.box, &drawings::Blank::box);
        if (blank != drawing.blanks().end() && value.shown) {
            sheet.text(place.mapRect(QRectF(blank->pixels)), Q(*value.shown), font, Qt::AlignCenter, kValueInk);
        }
    }
    return band + drawing.size.height() * mmPerPixel + 4;
}

void PaintRow(Sheet& sheet, double top, const std::vector<QString>& cells, const QFont& font) {
    double left = kMargin;
    const double scale = sheet.textWidth() / 180;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double width = kColumns[i].width * scale;
        sheet.text(sheet.rect(left + kTextInset, top, width - 2 * kTextInset, kRowHeight), cells[i], font,
                   kColumns[i].align | Qt::AlignVCenter);
        left += width;
    }
}

double PaintTable(Sheet& sheet, const lookup::FoundRow& row, double top) {
    const QFont heading = SheetFont(kTablePoints, true);
    const QFont body = SheetFont(kTablePoints);
    sheet.rule(top, 0.3);
    PaintRow(sheet, top, {"符号 Symbol", "名称", "Name", "数值 Value", "单位 Unit"}, heading);
    double y = top + kRowHeight;
    sheet.rule(y, 0.2);
    bool shaded = false;
    for (const lookup::FoundValue& value : row.values) {
        const db::Names& names = db::NameOfColumn(value.column);
        if (shaded) {
            sheet.shade(sheet.rect(kMargin, y, sheet.textWidth(), kRowHeight), kShading);
        }
        shaded = !shaded;
        PaintRow(sheet, y,
                 {Q(names.symbol), Q(names.chinese), Q(names.english), Q(value.shown.value_or("")), Q(names.unit)},
                 body);
        y += kRowHeight;
    }
    sheet.rule(y, 0.3);
    if (const std::optional<lookup::BoltingSet> set = lookup::BoltingSetOf(row)) {
        const db::Names& names = db::NameOf(db::Subject::BoltingSet);
        PaintRow(sheet, y,
                 {"", Q(names.chinese) + "  " + Q(set->chinese), Q(names.english) + ": " + Q(set->english),
                  Q(set->weight.value_or("")), Q(names.unit)},
                 heading);
        y += kRowHeight;
        sheet.rule(y, 0.3);
    }
    return y;
}

}  // namespace

void PaintDataSheet(QPainter& painter, const lookup::FoundRow& row, const SheetStamp& stamp) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Sheet sheet(painter);
    double y = PaintTitle(sheet, row);
    y = PaintDrawing(sheet, row, y);
    y = PaintTable(sheet, row, y);
    y = sheet.paragraph(y + 5, Q(lookup::kSourceLineChinese), SheetFont(kSmallPoints), kInk);
    sheet.paragraph(y + 1, Q(lookup::kSourceLine), SheetFont(kSmallPoints), kInk);

    const double foot = sheet.height() - 12;
    sheet.rule(foot, 0.2, kGrey);
    sheet.text(sheet.rect(kMargin, foot + 1, sheet.textWidth(), 5), stamp.program, SheetFont(kSmallPoints),
               Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    sheet.text(sheet.rect(kMargin, foot + 1, sheet.textWidth(), 5), stamp.date.toString(Qt::ISODate),
               SheetFont(kSmallPoints), Qt::AlignRight | Qt::AlignVCenter, kGrey);
    painter.restore();
}

}  // namespace ui
