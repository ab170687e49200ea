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

#include "drawings/drawing_set.h"
#include "lookup/column_names.h"
#include "lookup/result_text.h"
#include "ui/qt_text.h"

namespace ui {

namespace {

// Sizes in millimetres on the paper, fonts in points.
constexpr double kMargin = 15;
constexpr double kTop = 14;
constexpr double kDrawingHeight = 105;
// The drawing gives way to a table of long values, down to this height.
constexpr double kLeastDrawingHeight = 45;
// The blind flange's drawing is smaller; it is printed no larger than the weld-neck flange's.
constexpr double kMostMmPerPixel = 0.42;
constexpr double kRowHeight = 5.4;
constexpr double kTextInset = 1.5;
constexpr double kTitlePoints = 15;
constexpr double kSubtitlePoints = 10.5;
constexpr double kTablePoints = 8.5;
constexpr double kValuePoints = 8;
constexpr double kSmallPoints = 7.5;
constexpr double kLabelPoints = 6;
constexpr double kFieldPoints = 9;
constexpr double kFieldHeight = 9;
constexpr double kFootHeight = 12;
// A text too long for its place on one line is shrunk down to this size, then wrapped.
constexpr double kLeastLinePoints = 6;
// Wrapped values shrink as far as the page needs, from the first of these sizes to the last.
constexpr double kWrapPoints[] = {6, 5, 4, 3};
constexpr double kSmallestPoints = 3;
// No page holds a longer value: the rest is named by its length instead.
constexpr qsizetype kMostCharacters = 1000;

const QColor kInk(0, 0, 0);
const QColor kValueInk(10, 50, 140);
const QColor kGrey(110, 110, 110);
const QColor kShading(238, 241, 246);
const QColor kWarningInk(170, 20, 20);

// Latin text in DejaVu Sans, Chinese glyphs from the Ming face that the window falls back on too.
QFont SheetFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing CN")});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without ligatures, so that a text extractor finds "flange", not "ﬂange".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A value short enough for any page.
QString Printable(QString printable) {
    if (printable.size() > kMostCharacters) {
        const qsizetype rest = printable.size() - kMostCharacters;
        printable = printable.left(kMostCharacters) + QStringLiteral("… (+%1 characters)").arg(rest);
    }
    return printable;
}

// How a text is set in its place: the font, and whether it runs on one line or wraps at any character.
struct Setting {
    QFont font;
    bool wrapped = false;
};

// The title block's fields, in two rows, with their widths as parts of the text width.
struct Field {
    QString TitleBlock::*value;
    const char* label;
    int row;
    double width;
};
constexpr double kFieldWidths = 180;
constexpr int kFieldRows = 2;
const Field kFields[] = {
    {&TitleBlock::project, "项目 Project", 0, 100},   {&TitleBlock::documentNumber, "文件号 Document No.", 0, 50},
    {&TitleBlock::revision, "版次 Revision", 0, 30},  {&TitleBlock::item, "位号 Item / tag", 1, 70},
    {&TitleBlock::material, "材料 Material", 1, 110},
};

// The table's columns: symbol, Chinese name, English name, value, unit, their widths parts of 180.
struct Column {
    double width;
    Qt::Alignment align;
};
constexpr Column kColumns[] = {
    {20, Qt::AlignLeft}, {38, Qt::AlignLeft}, {67, Qt::AlignLeft}, {38, Qt::AlignRight}, {17, Qt::AlignLeft},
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

    // The height in millimetres the text takes in the width, on one line or wrapped.
    double heightOf(const QString& text, const Setting& setting, double width) const {
        return bounds(text, setting, width).height() / perMm_;
    }
    bool fitsOnOneLine(const QString& text, const QFont& font, double width) const {
        return bounds(text, {font, false}, width).width() <= width * perMm_;
    }

    // The largest size, from `points` down to kLeastLinePoints, at which the text fits the width on one line.
    std::optional<Setting> fitOnOneLine(const QString& text, double width, double points, bool bold) const {
        for (double size = points; size >= kLeastLinePoints; size -= 0.25) {
            if (fitsOnOneLine(text, SheetFont(size, bold), width)) {
                return Setting{SheetFont(size, bold), false};
            }
        }
        return std::nullopt;
    }

    // The largest size, from `points` down, at which the text fits the place: on one line down to
    // kLeastLinePoints, then wrapped down to kSmallestPoints; at the smallest size it may run below the place.
    Setting fit(const QString& text, double width, double height, double points, bool bold = false) const {
        if (const std::optional<Setting> line = fitOnOneLine(text, width, points, bold)) {
            return *line;
        }
        for (double size = std::min(points, kLeastLinePoints); size > kSmallestPoints; size -= 0.25) {
            const Setting wrapped{SheetFont(size, bold), true};
            if (heightOf(text, wrapped, width) <= height) {
                return wrapped;
            }
        }
        return {SheetFont(kSmallestPoints, bold), true};
    }

    void text(const QRectF& place, const QString& text, const Setting& setting, Qt::Alignment align,
              const QColor& colour = kInk) {
        painter_.setFont(setting.font);
        painter_.setPen(colour);
        painter_.drawText(place, Flags(setting, align), text);
    }
    void text(const QRectF& place, const QString& text, const QFont& font, Qt::Alignment align,
              const QColor& colour = kInk) {
        this->text(place, text, Setting{font, false}, align, colour);
    }
    void rule(double top, double weight, const QColor& colour = kInk) {
        line(kMargin, width_ - kMargin, top, weight, colour);
    }
    void line(double left, double right, double top, double weight, const QColor& colour = kInk) {
        painter_.setPen(QPen(colour, weight * perMm_));
        painter_.drawLine(QPointF(left * perMm_, top * perMm_), QPointF(right * perMm_, top * perMm_));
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
    double paragraphHeight(const QString& text, const QFont& font) const {
        const QFontMetricsF metrics(font, painter_.device());
        return metrics.boundingRect(rect(0, 0, textWidth(), height_), Qt::AlignLeft | Qt::TextWordWrap, text).height() /
               perMm_;
    }

    QPainter& painter() { return painter_; }
    double perMm() const { return perMm_; }

private:
    static int Flags(const Setting& setting, Qt::Alignment align) {
        return static_cast<int>(align) | Qt::TextDontClip |
               (setting.wrapped ? Qt::TextWrapAnywhere : Qt::TextSingleLine);
    }
    QRectF bounds(const QString& text, const Setting& setting, double width) const {
        const QFontMetricsF metrics(setting.font, painter_.device());
        return metrics.boundingRect(rect(0, 0, width, height_), Flags(setting, Qt::AlignLeft | Qt::AlignTop), text);
    }

    QPainter& painter_;
    double perMm_;
    double width_;
    double height_;
};

double PaintTitle(Sheet& sheet, const lookup::FoundRow& row) {
    const lookup::Names& part = lookup::NameOf(row.part);
    const QString title = ToQString(lookup::kStandardName) + QStringLiteral("   ") + ToQString(part.chinese) +
                          QStringLiteral("   ") + ToQString(part.english);
    sheet.text(sheet.rect(kMargin, kTop, sheet.textWidth(), 8), title, SheetFont(kTitlePoints, true),
               Qt::AlignLeft | Qt::AlignVCenter);
    const QString keys =
        Printable(ToQString(lookup::RatingNameOf(row)) + QStringLiteral("     ") + ToQString(lookup::SizeNameOf(row)) +
                  QStringLiteral("     ") + ToQString(row.facing));
    const Setting setting = sheet.fit(keys, sheet.textWidth(), 6, kSubtitlePoints);
    sheet.text(sheet.rect(kMargin, kTop + 8.5, sheet.textWidth(), 6), keys, setting, Qt::AlignLeft | Qt::AlignVCenter);
    const double end = kTop + 16.5;
    sheet.rule(end, 0.4);
    return end;
}

// The drawing the row's page shows for it, as large as fits the band under the title, each value written in its
// blank after its symbol; nothing for a row of no drawing.
double PaintDrawing(Sheet& sheet, const lookup::FoundRow& row, double top, double height) {
    const drawings::NamedDrawing* shown = drawings::FindDrawing(row.drawing);
    if (shown == nullptr) {
        return top;
    }
    const drawings::PartDrawing& drawing = shown->part();
    const double band = top + 4;
    const double mmPerPixel =
        std::min({sheet.textWidth() / drawing.size.width(), height / drawing.size.height(), kMostMmPerPixel});
    const double left = kMargin + (sheet.textWidth() - drawing.size.width() * mmPerPixel) / 2;
    QTransform place;
    place.translate(left * sheet.perMm(), band * sheet.perMm());
    place.scale(mmPerPixel * sheet.perMm(), mmPerPixel * sheet.perMm());

    QPainter& painter = sheet.painter();
    painter.save();
    painter.setTransform(place, true);
    drawing.paint(painter, shown->facing, drawings::kPaperPalette);
    painter.restore();

    for (const lookup::FoundValue& value : row.values) {
        const auto blank = std::ranges::find(drawing.blanks(), value.box, &drawings::Blank::box);
        // A marked value the row lacks is still shown, as "—" where HG20615 publishes none.
        if (blank == drawing.blanks().end() || (!value.shown && !value.mark)) {
            continue;
        }
        const lookup::ResultLine line = lookup::ValueLine(value);
        const QString text = (line.symbol.empty() ? QString() : ToQString(line.symbol) + QStringLiteral(" ")) +
                             Printable(ToQString(line.value));
        const QRectF blankRect = place.mapRect(QRectF(blank->pixels));
        const double perMm = sheet.perMm();
        const Setting setting = sheet.fit(text, blankRect.width() / perMm, blankRect.height() / perMm, kValuePoints);
        sheet.text(blankRect, text, setting, Qt::AlignCenter, kValueInk);
    }
    return band + drawing.size.height() * mmPerPixel + 4;
}

// The table's heading, a value, or the bolting set that closes it.
enum class RowKind { Heading, Value, Total };

// One row of the table: its cells, how each is set and the row's height.
struct TableRow {
    std::vector<QString> cells;
    RowKind kind;
    std::vector<Setting> settings{};
    double height = kRowHeight;
};

double ColumnWidth(const Sheet& sheet, std::size_t column) {
    return kColumns[column].width * sheet.textWidth() / 180 - 2 * kTextInset;
}

// A row whose cells that do not fit on one line wrap at the given size, the row growing to hold them.
TableRow LaidOutRow(const Sheet& sheet, std::vector<QString> cells, RowKind kind, double wrapPoints) {
    TableRow row{std::move(cells), kind};
    const bool heading = kind != RowKind::Value;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const double width = ColumnWidth(sheet, i);
        std::optional<Setting> setting = sheet.fitOnOneLine(row.cells[i], width, kTablePoints, heading);
        if (!setting) {
            setting = Setting{SheetFont(wrapPoints, heading), true};
            row.height = std::max(row.height, sheet.heightOf(row.cells[i], *setting, width) + 2 * kTextInset);
        }
        row.settings.push_back(*setting);
    }
    return row;
}

std::vector<QString> Cells(const lookup::ResultLine& line) {
    return {ToQString(line.symbol), ToQString(line.chinese), ToQString(line.english), Printable(ToQString(line.value)),
            ToQString(line.unit)};
}

// The table's rows in the order the drawing reads, the bolting set last.
std::vector<TableRow> LaidOutTable(const Sheet& sheet, const lookup::FoundRow& row, double wrapPoints) {
    std::vector<TableRow> rows = {
        LaidOutRow(sheet,
                   {QStringLiteral("符号 Symbol"), QStringLiteral("名称"), QStringLiteral("Name"),
                    QStringLiteral("数值 Value"), QStringLiteral("单位 Unit")},
                   RowKind::Heading, wrapPoints)};
    for (const lookup::FoundValue& value : lookup::InDrawingOrder(row)) {
        rows.push_back(LaidOutRow(sheet, Cells(lookup::ValueLine(value)), RowKind::Value, wrapPoints));
    }
    if (const std::optional<lookup::BoltingSet> set = lookup::BoltingSetOf(row)) {
        rows.push_back(LaidOutRow(sheet, Cells(lookup::BoltingSetLine(*set)), RowKind::Total, wrapPoints));
    }
    return rows;
}

double HeightOf(const std::vector<TableRow>& rows) {
    double height = 0;
    for (const TableRow& row : rows) {
        height += row.height;
    }
    return height;
}

void PaintRow(Sheet& sheet, double top, const TableRow& row) {
    double left = kMargin;
    const double scale = sheet.textWidth() / 180;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const double width = kColumns[i].width * scale;
        const Qt::Alignment align =
            row.settings[i].wrapped ? (kColumns[i].align | Qt::AlignTop) : (kColumns[i].align | Qt::AlignVCenter);
        const double inset = row.settings[i].wrapped ? kTextInset : 0;
        sheet.text(sheet.rect(left + kTextInset, top + inset, width - 2 * kTextInset, row.height - 2 * inset),
                   row.cells[i], row.settings[i], align);
        left += width;
    }
}

double PaintTable(Sheet& sheet, const std::vector<TableRow>& rows, double top) {
    double y = top;
    bool shaded = false;
    for (const TableRow& row : rows) {
        if (row.kind == RowKind::Value) {
            if (shaded) {
                sheet.shade(sheet.rect(kMargin, y, sheet.textWidth(), row.height), kShading);
            }
            shaded = !shaded;
        } else {
            sheet.rule(y, 0.3);
        }
        PaintRow(sheet, y, row);
        y += row.height;
        if (row.kind == RowKind::Heading) {
            sheet.rule(y, 0.2);
        }
    }
    sheet.rule(y, 0.3);
    return y;
}

// The notes under the table: the footnotes of its marked values; what the flange's weight assumes, the data's
// source, the table's state.
struct Note {
    QString text;
    QFont font;
    QColor colour;
};

std::vector<Note> MarkNotesOf(const lookup::FoundRow& row) {
    std::vector<Note> notes;
    for (const lookup::MarkNote& note : lookup::MarkNotesOf(lookup::InDrawingOrder(row))) {
        notes.push_back({Printable(ToQString(lookup::MarkNoteText(note))), SheetFont(kSmallPoints), kWarningInk});
    }
    return notes;
}

std::vector<Note> NotesOf(const lookup::FoundRow& row) {
    std::vector<Note> notes;
    const QFont small = SheetFont(kSmallPoints);
    if (row.part == lookup::Subject::WeldNeckFlange) {
        notes.push_back({ToQString(lookup::kWeldNeckBoreChinese), small, kInk});
        notes.push_back({ToQString(lookup::kWeldNeckBore), small, kInk});
    }
    if (const std::optional<lookup::WeightNote> weight = lookup::TypeWeightNote(row.part)) {
        notes.push_back({ToQString(weight->chinese), small, kInk});
        notes.push_back({ToQString(weight->english), small, kInk});
    }
    notes.push_back({ToQString(lookup::kSourceLineChinese), small, kInk});
    notes.push_back({ToQString(lookup::kSourceLine), small, kInk});
    const lookup::StateNames state = lookup::NamesOfTableState(row.table);
    const bool verified = row.table == db::TableState::Verified;
    notes.push_back({ToQString(lookup::BothNames(lookup::NameOf(lookup::Subject::TableCheck))) + QStringLiteral(": ") +
                         ToQString(state.chinese) + QStringLiteral(" / ") + ToQString(state.english),
                     SheetFont(kSmallPoints, !verified), verified ? kInk : kWarningInk});
    return notes;
}

constexpr double kNoteGap = 1;
// The footnotes of the marked values stand close under the table they explain.
constexpr double kMarkNotesGap = 1.5;

// The joint's block: its heading, a paragraph a line, then the torque's assumptions.
std::vector<Note> JointNotesOf(const lookup::JointSheet& joint) {
    std::vector<Note> notes;
    if (joint.lines.empty()) {
        return notes;
    }
    notes.push_back({ToQString(lookup::kJointSheetHeading), SheetFont(kTablePoints, true), kInk});
    for (const std::string& line : joint.lines) {
        notes.push_back({Printable(ToQString(line)), SheetFont(kSmallPoints), kInk});
    }
    if (!joint.assumptions.empty()) {
        notes.push_back({Printable(ToQString(joint.assumptions)), SheetFont(kSmallPoints), kGrey});
    }
    return notes;
}

// The notes from `top`, each a paragraph; returns where they end.
double PaintNotes(Sheet& sheet, double top, const std::vector<Note>& notes) {
    double y = top;
    for (const Note& note : notes) {
        y = sheet.paragraph(y, note.text, note.font, note.colour) + kNoteGap;
    }
    return y;
}

double HeightOf(const Sheet& sheet, const std::vector<Note>& notes) {
    double height = 0;
    for (const Note& note : notes) {
        height += sheet.paragraphHeight(note.text, note.font) + kNoteGap;
    }
    return height;
}

// The title block above the foot: each field labelled, its value on a line, an empty one a blank line for a pen.
void PaintTitleBlock(Sheet& sheet, const TitleBlock& block, double top) {
    const double scale = sheet.textWidth() / kFieldWidths;
    sheet.rule(top, 0.3);
    double left = kMargin;
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const Field& field = kFields[i];
        if (i > 0 && field.row != kFields[i - 1].row) {
            left = kMargin;
        }
        const double y = top + field.row * kFieldHeight;
        const double width = field.width * scale;
        sheet.text(sheet.rect(left + kTextInset, y + 0.6, width - 2 * kTextInset, 2.8), QString::fromUtf8(field.label),
                   SheetFont(kLabelPoints), Qt::AlignLeft | Qt::AlignVCenter, kGrey);
        const QString& value = block.*field.value;
        if (!value.isEmpty()) {
            const double valueWidth = width - 2 * kTextInset;
            const double valueHeight = kFieldHeight - 4.6;
            const QString printable = Printable(value);
            const Setting setting = sheet.fit(printable, valueWidth, valueHeight, kFieldPoints);
            sheet.text(sheet.rect(left + kTextInset, y + 3.4, valueWidth, valueHeight), printable, setting,
                       Qt::AlignLeft | Qt::AlignBottom);
        }
        sheet.line(left + kTextInset, left + width - kTextInset, y + kFieldHeight - 1, 0.15);
        left += width;
    }
    sheet.rule(top + kFieldRows * kFieldHeight, 0.3);
}

}  // namespace

void PaintDataSheet(QPainter& painter, const lookup::FoundRow& row, const SheetStamp& stamp) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Sheet sheet(painter);
    const double foot = sheet.height() - kFootHeight;
    const double titleBlockTop = foot - 2 - kFieldRows * kFieldHeight;
    const std::vector<Note> markNotes = MarkNotesOf(row);
    const std::vector<Note> notes = NotesOf(row);
    const std::vector<Note> jointNotes = JointNotesOf(stamp.joint);
    const double markHeight = markNotes.empty() ? 0 : HeightOf(sheet, markNotes) + kMarkNotesGap;
    const double jointHeight = jointNotes.empty() ? 0 : HeightOf(sheet, jointNotes) + 4;

    double y = PaintTitle(sheet, row);
    // The drawing takes what the table and the notes leave, down to its least height; a table of long values
    // wraps them smaller until it does.
    // The drawing's band has 4 mm above and below it, the marks' footnotes kMarkNotesGap above them, the joint's
    // block 4 mm above it, the notes 5 mm above them and 3 mm below.
    const double room = titleBlockTop - 3 - HeightOf(sheet, notes) - 5 - jointHeight - markHeight - y - 8;
    std::vector<TableRow> table;
    for (const double wrapPoints : kWrapPoints) {
        table = LaidOutTable(sheet, row, wrapPoints);
        if (room - HeightOf(table) >= kLeastDrawingHeight) {
            break;
        }
    }
    const double drawingHeight = std::clamp(room - HeightOf(table), kLeastDrawingHeight, kDrawingHeight);
    y = PaintDrawing(sheet, row, y, drawingHeight);
    y = PaintTable(sheet, table, y);
    if (!markNotes.empty()) {
        y = PaintNotes(sheet, y + kMarkNotesGap, markNotes);
    }
    if (!jointNotes.empty()) {
        y = PaintNotes(sheet, y + 4, jointNotes);
    }
    PaintNotes(sheet, y + 5, notes);

    PaintTitleBlock(sheet, stamp.titleBlock, titleBlockTop);
    sheet.rule(foot, 0.2, kGrey);
    sheet.text(sheet.rect(kMargin, foot + 1, sheet.textWidth(), 5), stamp.program, SheetFont(kSmallPoints),
               Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    sheet.text(sheet.rect(kMargin, foot + 1, sheet.textWidth(), 5), stamp.date.toString(Qt::ISODate),
               SheetFont(kSmallPoints), Qt::AlignRight | Qt::AlignVCenter, kGrey);
    painter.restore();
}

}  // namespace ui
