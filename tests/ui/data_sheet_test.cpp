// The data sheet read back from its PDF as a person reads the paper: the words and where they stand
// (pdftotext -bbox), and the lines left for a pen (pdftoppm).

#include "ui/data_sheet.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "data/connection.h"
#include "data/format_weight.h"
#include "data/program_database.h"
#include "lookup/found_row.h"
#include "lookup/joint_lines.h"
#include "lookup/joint_sheet.h"
#include "lookup/other_pages.h"
#include "lookup/page_description.h"
#include "tests/support/fixture_database.h"
#include "tests/support/fixture_joint.h"
#include "tests/support/found_rows.h"
#include "tests/ui/window_probe.h"
#include "ui/sheet_pdf.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

// pdftotext reports its boxes in points, 72 to the inch, while the sheet's layout is thought of in
// millimetres; one millimetre is about 2.835 points.
constexpr double kPointsPerMm = 72 / 25.4;
// The value column of the sheet's table, from the paper's left edge.
constexpr double kValueColumnLeft = 140 * kPointsPerMm;
constexpr double kValueColumnRight = 178 * kPointsPerMm;

// A Class 300 NPS 2 row, each value as its box would show it.
const std::map<std::string, std::string> kShown = {
    {"FLD", "165"},     {"FLK", "127"},    {"FLn", "8"},    {"FLL", "19"},      {"FLC", "22.4"},   {"FLfd", "92"},
    {"FLf1", "2"},      {"FLWNWT", "3.2"}, {"FLth", "5/8"}, {"LZR", "90"},      {"LZRWT", "0.04"}, {"NUTWT", "0.046"},
    {"Pipedo", "60.3"}, {"FLWNN", "84"},   {"FLWNH", "68"}, {"BLWT", "259.02"},
};

// Builds the found row by walking the part's readout columns and taking each value from `changed`
// first, then from kShown. Each readout column must have a key in one of the two maps, because the
// iterator is dereferenced without a check. `changed` alters only the shown values: boltHoles,
// studWeight and nutWeight stay 8, 0.04 and 0.046, so the weight of the bolting set does not
// follow a changed LZRWT or FLn.
lookup::FoundRow Row(lookup::Subject part, const std::map<std::string, std::string>& changed = {}) {
    const bool blind = part == lookup::Subject::BlindFlange;
    // Both branches are turned into a span explicitly, so that the conditional has one type
    // whichever of the two readout tables it picks.
    const std::span<const lookup::ReadoutColumn> readouts =
        blind ? std::span<const lookup::ReadoutColumn>(lookup::kBlindReadouts)
              : std::span<const lookup::ReadoutColumn>(lookup::kFlangeReadouts);
    lookup::FoundRow row{.part = part,
                         .standard = "HG20615",
                         .pn = "5.0",
                         .flangeClass = "300",
                         .dn = "50",
                         .nps = "2",
                         .facing = "RF",
                         .drawing = blind ? "BlindRF1.jpg" : "FlangeRF1.jpg",
                         .boltHoles = 8,
                         .studWeight = 0.04,
                         .nutWeight = 0.046,
                         .table = db::TableState::Verified};
    for (const lookup::ReadoutColumn& readout : readouts) {
        const std::string column(readout.column);
        const auto value = changed.contains(column) ? changed.find(column) : kShown.find(column);
        row.values.push_back({readout.box, readout.column, value->second});
    }
    return row;
}

// One word as pdftotext reports it, its box in points with y growing down from the top of the
// page.
struct Word {
    QString text;
    QRectF box;
};

// A sheet written to a PDF in a scratch folder, and what can be read back from it.
class WrittenSheet {
public:
    // Does all the writing and parsing up front: the row goes to a PDF, pdfinfo confirms a single
    // page, and pdftotext's words fill words_ for the lookups below. The fixed program name and
    // date give the tests known words to look for: "hgflange" marks the foot, where the tests stop
    // reading the table and notes.
    explicit WrittenSheet(const lookup::FoundRow& row, const ui::TitleBlock& titleBlock = {},
                          const lookup::JointSheet& joint = {})
        : file_(QString::fromStdString((scratch_.path() / "sheet.pdf").string())) {
        // WriteSheetPdf returns a problem text, or nothing on success. The text is streamed only
        // when the expectation fails, which is just when the optional holds a value.
        const std::optional<QString> problem =
            ui::WriteSheetPdf(file_, row, {u"hgflange 9.9.9"_s, QDate(2026, 12, 30), titleBlock, joint});
        EXPECT_FALSE(problem) << problem->toStdString();
        const QString info = OutputOf(u"pdfinfo"_s, {file_});
        // The newline in the pattern makes the 1 the whole number, so a sheet that spilled to 10
        // or 12 pages does not pass.
        EXPECT_TRUE(info.contains(QRegularExpression(uR"(Pages:\s+1\n)"_s))) << info.toStdString();

        // The raw string needs its own delimiter because the pattern itself contains `)"`, which
        // would end a plain one. The word's text can be taken as everything up to the next `<`,
        // since a `<` in the text arrives escaped.
        const QRegularExpression word(
            uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
        // The final "-" sends the result to standard output, where OutputOf picks it up.
        const QString html = OutputOf(u"pdftotext"_s, {u"-bbox"_s, file_, u"-"_s});
        for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
            words_.push_back({Unescaped(match.captured(5)),
                              QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                     QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
        }
    }

    const std::vector<Word>& words() const { return words_; }

    // The first word of that text; fails the test when there is none.
    const Word& word(const QString& text) const {
        // The search follows the order in which pdftotext lists the words, so a text that occurs
        // several times yields its first occurrence. Callers that use a word as a landmark depend
        // on that.
        const auto found = std::ranges::find(words_, text, &Word::text);
        if (found == words_.end()) {
            // Throwing is the way out because the method returns a reference and has nothing to
            // refer to. googletest turns an uncaught exception into a failure, and EXPECT_NO_THROW
            // can use the same call as a test for presence.
            throw std::runtime_error("no word " + text.toStdString());
        }
        return *found;
    }

    // The words between two heights of the page, as lines of text from the top, each line's words from the left.
    QStringList lines(double top, double bottom) const {
        std::vector<Word> band;
        // A word belongs to the band by its centre, strictly between the two heights, so a box
        // that merely touches a limit is not split or counted twice.
        std::ranges::copy_if(words_, std::back_inserter(band),
                             [&](const Word& w) { return w.box.center().y() > top && w.box.center().y() < bottom; });
        // Words whose centres differ by at most 1.5 points count as one line and are ordered by
        // their left edge; otherwise height decides. Words of different font or script on one line
        // have slightly different boxes, hence the tolerance. The grouping below uses the same
        // 1.5, and the two must change together.
        std::ranges::sort(band, [](const Word& a, const Word& b) {
            return std::abs(a.box.center().y() - b.box.center().y()) > 1.5 ? a.box.center().y() < b.box.center().y()
                                                                           : a.box.left() < b.box.left();
        });
        QStringList lines;
        // A centre far above the page makes the first word open a line, so `lines.last()` is not
        // reached while the list is still empty.
        double lineCentre = -100;
        for (const Word& w : band) {
            // The comparison is with the word that opened the line, not with the previous word, so
            // small offsets cannot add up along a line. With a line opened at 100, a word at 101.2
            // joins it and one at 102 starts the next.
            if (std::abs(w.box.center().y() - lineCentre) > 1.5) {
                lines.append(w.text);
                lineCentre = w.box.center().y();
            } else {
                lines.last() += u" "_s + w.text;
            }
        }
        return lines;
    }

    // The page as a grey image of one pixel per point.
    QImage picture() const {
        // With -singlefile pdftoppm adds no page number, so the result is exactly the stem plus
        // ".pgm". At 72 dpi a pixel is a point, which lets a test use a word's box directly as
        // pixel coordinates. If the file cannot be read the image is null, and the caller has to
        // check that.
        const QString stem = QString::fromStdString((scratch_.path() / "page").string());
        OutputOf(u"pdftoppm"_s, {u"-gray"_s, u"-r"_s, u"72"_s, u"-singlefile"_s, file_, stem});
        return QImage(stem + u".pgm"_s);
    }

private:
    // The ampersand must be replaced last: "&amp;lt;" stands for the text "&lt;", and undoing
    // "&amp;" first would turn it into "<".
    static QString Unescaped(QString text) {
        return text.replace(u"&lt;"_s, u"<"_s)
            .replace(u"&gt;"_s, u">"_s)
            .replace(u"&quot;"_s, u"\""_s)
            .replace(u"&apos;"_s, u"'"_s)
            .replace(u"&amp;"_s, u"&"_s);
    }

    // Members are initialised in the order declared, and file_ is built from scratch_.path(), so
    // the folder must stay above it.
    testing_support::ScratchFolder scratch_;
    QString file_;
    std::vector<Word> words_;
};

// Each line of `lines` that matches the patterns, in their order; the first pattern that no later line matches
// fails the test.
void ExpectInOrder(const QStringList& lines, const QStringList& patterns) {
    qsizetype from = 0;
    for (const QString& pattern : patterns) {
        // The list's indexOf matches a pattern against the whole line, which is why patterns that
        // leave the end open finish with ".*".
        const qsizetype at = lines.indexOf(QRegularExpression(pattern), from);
        EXPECT_GE(at, 0) << "no line /" << pattern.toStdString() << "/ after line " << from << " of\n"
                         << lines.join(u"\n"_s).toStdString();
        // A hit moves the start past its line, so one line cannot satisfy two patterns. A miss
        // leaves the start where it was, so the patterns after it are still looked for and one
        // missing line does not bring down all the rest.
        from = at < 0 ? from : at + 1;
    }
}

TEST(DataSheet, NamesTheStandardAndRatingAndFollowsItsDrawingFromDrawingToTable) {
    // What one part's sheet must carry, and what it must not; weldNeck also decides whether the
    // fillet mark and the note about the pipe's bore are expected.
    struct Case {
        lookup::Subject part;
        QStringList drawing;  // each dimension's symbol and value, as the drawing carries them
        QStringList notOnDrawing;
        QStringList table;  // the table's rows in order
        bool weldNeck;
    };
    // The rows both parts share: the ring's dimensions first, the bolting last.
    const QStringList ring = {u"^D 法兰外径 outside diameter 165 mm$"_s,
                              u"^K .* 127 mm$"_s,
                              u"^n .* 8$"_s,
                              u"^L .* 19 mm$"_s,
                              u"^C .* 22.4 mm$"_s,
                              u"^d .* 92 mm$"_s,
                              u"^f1 .* 2 mm$"_s};
    // The set's weight is computed from the row: 8 studs × 0.040 + 16 nuts × 0.046 = 0.320 + 0.736
    // = 1.056 kg. The optional space before the closing bracket allows for pdftotext splitting the
    // words there.
    const QStringList bolting = {
        u"^螺柱重量 weight of one stud bolt 0.040 kg$"_s, u"^螺母重量 weight of one nut 0.046 kg$"_s,
        u"^螺纹 stud bolt thread 5/8 in$"_s, u"^螺柱长度 stud bolt length 90 mm$"_s,
        uR"(^螺栓组 \(8 螺柱 \+ 16 螺母 ?\) bolting set \(8 stud bolts \+ 16 nuts\) 1.056 kg$)"_s};
    // The weld-neck flange's own rows stand between the shared ones, and since ExpectInOrder
    // searches forward only, the concatenation fixes the order as well as the content. Weights are
    // printed with three decimals, so the shown 3.2 becomes 3.200.
    const QStringList weldNeckTable =
        ring +
        QStringList{u"^N .* 84 mm$"_s, u"^A .* 60.3 mm$"_s, u"^H .* 68 mm$"_s, u"^法兰重量 weld-neck flange weight 3.200 kg$"_s} +
        bolting;
    // The blind flange has a single row of its own, its weight, where 259.02 is printed as
    // 259.020.
    const QStringList blindTable = ring + QStringList{u"^法兰盖重量 blind flange weight 259.020 kg$"_s} + bolting;
    const Case cases[] = {
        {lookup::Subject::WeldNeckFlange,
         {u"D 165"_s, u"K 127"_s, u"n 8"_s, u"L 19"_s, u"C 22.4"_s, u"d 92"_s, u"f1 2"_s, u"N 84"_s, u"A 60.3"_s,
          u"H 68"_s},
         {},
         weldNeckTable,
         true},
        // The blind flange's own drawing: the weld-neck flange's would carry its hub and fillets instead.
        {lookup::Subject::BlindFlange,
         {u"D 165"_s, u"K 127"_s, u"n 8"_s, u"L 19"_s, u"C 22.4"_s, u"d 92"_s, u"f1 2"_s},
         {u"N 84"_s, u"A 60.3"_s, u"H 68"_s, u"R≥3"_s, u"R≥4.5"_s},
         blindTable,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        const WrittenSheet sheet(Row(c.part));
        // The table's heading divides the page: the title and drawing stand above it, the table
        // and notes below. One point is taken off so that the heading row falls wholly in the
        // lower part.
        const double heading = sheet.word(u"Symbol"_s).box.top();
        const QStringList above = sheet.lines(0, heading - 1);
        // An assertion, not an expectation, because the next lines index the first two entries.
        ASSERT_GE(above.size(), 2);
        EXPECT_TRUE(above[0].startsWith(u"HG/T 20615-2009 "_s)) << above[0].toStdString();
        EXPECT_EQ(above[1], u"PN 50 (5.0 MPa) / Class 300 DN 50 / NPS 2 RF"_s);

        // The first two lines are the title and the rating; dropping them keeps their numbers from
        // being taken for dimensions on the drawing.
        const QString drawing = above.mid(2).join(u"\n"_s);
        for (const QString& dimension : c.drawing) {
            // The dimension must stand between spaces or line ends, so "n 8" is not found inside
            // "n 84". Escaping keeps the point of "22.4" from matching any character.
            const QRegularExpression alone(u"(^|\\s)"_s + QRegularExpression::escape(dimension) + u"(\\s|$)"_s);
            EXPECT_TRUE(drawing.contains(alone)) << dimension.toStdString() << " in\n" << drawing.toStdString();
        }
        // Absence is checked as a plain substring, which is stricter: even a longer word that
        // contains the dimension fails.
        for (const QString& absent : c.notOnDrawing) {
            EXPECT_FALSE(drawing.contains(absent)) << absent.toStdString() << " in\n" << drawing.toStdString();
        }
        EXPECT_EQ(drawing.contains(u"R≥3"_s), c.weldNeck);

        const QStringList below = sheet.lines(heading - 1, sheet.word(u"hgflange"_s).box.top() - 1);
        ExpectInOrder(below, QStringList{u"^符号 Symbol 名称 Name 数值 Value 单位 Unit$"_s} + c.table);
        // A note may wrap over several lines, so they are joined with spaces before a phrase is
        // searched for.
        const QString notes = below.join(u" "_s);
        EXPECT_EQ(notes.contains(u"weld-neck flange weight assumes a bore of standard-weight pipe"_s), c.weldNeck);
        EXPECT_EQ(notes.contains(u"标准壁厚"_s), c.weldNeck);
    }
}

// Puts values far longer than real ones through the sheet and checks three things: each is printed
// whole, no word leaves the value column, and the rest of the page still fits below.
TEST(DataSheet, PrintsALongValueWholeInsideTheValueColumnAndOnTheDrawing) {
    const std::string hugeWeight = db::FormatWeight(1e308);
    struct Case {
        const char* column;
        std::string shown;
        std::string printed;
        bool onDrawing;
    };
    // The numbers show whether the text is passed on untouched. 9007199254740993 is 2^53 + 1,
    // which a double cannot hold and would round to ...992, and 0.30000000000000004 would become
    // 0.3 under shorter formatting. The thread is expected without spaces, because the words are
    // joined without them below.
    const Case cases[] = {
        {"FLD", "0.30000000000000004", "0.30000000000000004", true},
        {"FLn", "9007199254740993", "9007199254740993", true},
        {"LZRWT", hugeWeight, hugeWeight + ".000", false},
        {"FLth", "M16 × 2 hot-dip galvanised, to ASTM A193 grade B7", "M16×2hot-dipgalvanised,toASTMA193gradeB7",
         false},
    };
    std::map<std::string, std::string> changed;
    for (const Case& c : cases) {
        changed[c.column] = c.shown;
    }
    const WrittenSheet sheet(Row(lookup::Subject::WeldNeckFlange, changed));
    const double heading = sheet.word(u"Symbol"_s).box.top();
    const double bolting = sheet.word(u"螺栓组"_s).box.bottom();

    std::vector<Word> column;
    for (const Word& word : sheet.words()) {
        // The 5 points skip the heading row itself, whose "Value" stands in the same column; the
        // bolting set is the table's last row.
        const bool inTable = word.box.top() > heading + 5 && word.box.bottom() < bolting;
        // A word counts as soon as it overlaps the column, not only when it lies inside. One that
        // sticks out over an edge is thus still collected, and the limits below can fail on it.
        if (inTable && word.box.right() > kValueColumnLeft && word.box.left() < kValueColumnRight) {
            column.push_back(word);
        }
    }
    // Top to bottom, then left to right, so the pieces of a wrapped value follow each other in
    // reading order.
    std::ranges::sort(column, [](const Word& a, const Word& b) {
        return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    // Joined without separators, so a value broken over several lines reads as one piece again.
    QString read;
    for (const Word& word : column) {
        EXPECT_GE(word.box.left(), kValueColumnLeft) << word.text.toStdString();
        EXPECT_LE(word.box.right(), kValueColumnRight) << word.text.toStdString();
        read += word.text;
    }
    QString drawing;
    for (const Word& word : sheet.words()) {
        if (word.box.bottom() < heading) {
            drawing += word.text;
        }
    }
    for (const Case& c : cases) {
        EXPECT_TRUE(read.contains(QString::fromStdString(c.printed))) << c.column << " in " << read.toStdString();
        if (c.onDrawing) {
            EXPECT_TRUE(drawing.contains(QString::fromStdString(c.printed))) << c.column;
        }
    }
    // The page still ends with its notes, title block and foot.
    EXPECT_NO_THROW(sheet.word(u"Verify"_s));
    // The call throws when the word is absent, so these lines test that the notes, the title block
    // and the foot were not pushed off the page by the tall rows.
    EXPECT_NO_THROW(sheet.word(u"Material"_s));
    EXPECT_NO_THROW(sheet.word(u"2026-12-30"_s));
}

// Each field under its label: the value written on its line, or the line left blank for a pen.
TEST(DataSheet, PrintsTheTitleBlockFieldsOrBlankLinesForAPen) {
    const ui::TitleBlock filled{u"Ethylene plant 7"_s, u"EP7-PD-0042"_s, u"B"_s, u"FL-2031"_s, u"A105"_s};
    struct Field {
        const char* label;
        QString value;
    };
    const Field fields[] = {{"项目", filled.project},
                            {"文件号", filled.documentNumber},
                            {"版次", filled.revision},
                            {"位号", filled.item},
                            {"材料", filled.material}};
    // The same checks run on a filled and on an empty block, so the ruled line is required in both
    // cases.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "filled");
        const WrittenSheet sheet(Row(lookup::Subject::BlindFlange), empty ? ui::TitleBlock{} : filled);
        const QImage page = sheet.picture();
        ASSERT_FALSE(page.isNull());
        for (const Field& field : fields) {
            const Word& label = sheet.word(QString::fromUtf8(field.label));
            // What stands in the field: under its label, above the next row's labels, before the next field.
            double right = 1000;
            // The field ends at the nearest label to its right on the same row, where tops within
            // 1 point count as the same row. The last field of a row keeps 1000, which is beyond
            // the width of an A4 page (about 595 points).
            for (const Field& other : fields) {
                const Word& next = sheet.word(QString::fromUtf8(other.label));
                if (std::abs(next.box.top() - label.box.top()) < 1 && next.box.left() > label.box.left()) {
                    right = std::min(right, next.box.left());
                }
            }
            QString written;
            for (const Word& word : sheet.words()) {
                // Only words that begin within 16 points below the label count, with 2 points of
                // slack at the left edge.
                if (word.box.top() > label.box.bottom() && word.box.top() < label.box.bottom() + 16 &&
                    word.box.left() > label.box.left() - 2 && word.box.left() < right) {
                    written += (written.isEmpty() ? u""_s : u" "_s) + word.text;
                }
            }
            // For an empty block this holds for whatever was read, since each string starts with
            // the empty one; the check below is the one that tells a blank field.
            EXPECT_TRUE(written.startsWith(empty ? QString() : field.value))
                << field.label << ": " << written.toStdString();
            if (empty) {
                EXPECT_FALSE(written.contains(QRegularExpression(u"[A-Za-z0-9]"_s)))
                    << field.label << ": " << written.toStdString();
            }
            // The field's line: a dark row of pixels under the label, as long as a written word.
            bool ruled = false;
            const int left = static_cast<int>(label.box.left()) + 1;
            // Looks for the rule from 2 to 26 points below the label, over 60 pixels from its left
            // edge. At least 58 must be darker than grey 200, which leaves two for soft ends; a
            // row through text has gaps between the strokes and falls short of that. The search
            // stops at the first row that qualifies.
            for (int y = static_cast<int>(label.box.bottom()) + 2; y < label.box.bottom() + 26 && !ruled; ++y) {
                int dark = 0;
                for (int x = left; x < left + 60; ++x) {
                    dark += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
                }
                ruled = dark >= 58;
            }
            EXPECT_TRUE(ruled) << field.label;
        }
    }
}

TEST(DataSheet, PrintsTheTablesStateBesideItsSource) {
    // Each text is searched for as a part of the joined notes, so it need not reach the end of its
    // sentence.
    const std::pair<db::TableState, QString> cases[] = {
        {db::TableState::Verified,
         u"table check: 已校验：数据表与建库时的摘要一致 / verified: the table matches the digest"_s},
        {db::TableState::ChangedSinceBuilt,
         u"table check: 已改动：数据表与建库时的摘要不符 / changed since it was built: the table no longer matches its"_s},
        {db::TableState::Unverified,
         u"table check: 未校验：文件不带摘要（用户自己的数据表） / unverified: the file carries no digest"_s},
    };
    for (const auto& [state, expected] : cases) {
        lookup::FoundRow row = Row(lookup::Subject::WeldNeckFlange);
        row.table = state;
        const WrittenSheet sheet(row);
        // The notes lie between "Verify" and the title block's "Project".
        const QStringList lines = sheet.lines(sheet.word(u"Verify"_s).box.top() - 1, sheet.word(u"Project"_s).box.top() - 1);
        const QString notes = lines.join(u" "_s);
        EXPECT_TRUE(notes.contains(expected)) << notes.toStdString();
        // Exactly one mention, so a sheet cannot print two states side by side.
        EXPECT_EQ(notes.count(u"table check"_s), 1) << notes.toStdString();
    }
}

// The joint's block below the values table and above the notes, on the one page, for both parts: the raised face's
// gaskets at the reference defaults, or the ring joint as the joint dialog chose it, with its marks and the tables
// the database lacks.
TEST(DataSheet, CarriesTheGasketAndBoltingBelowTheValuesTable) {
    const testing_support::FixtureJoint source = testing_support::Class300Nps2AndHalfJoint();
    // A copy without one table, from which the sheet has to report "Missing data: SpiralWound".
    // The cases keep pointers to both fixtures, so these must outlive the loop.
    testing_support::FixtureJoint partial = source;
    partial.tables.erase("SpiralWound");
    struct Case {
        lookup::Subject part;
        const lookup::JointSource* source;
        lookup::JointFacing facing;
        bool chosen;
        QStringList lines;
    };
    // The torque is matched as any number, since this test is about which lines appear and how
    // they are worded; the remark after it tells the reference defaults from a choice made in the
    // dialog, following `chosen`.
    const Case cases[] = {
        {lookup::Subject::WeldNeckFlange,
         &source,
         lookup::JointFacing::RaisedFace,
         false,
         {u"^垫片与螺栓 Gasket and bolting$"_s,
          u"^非金属平垫片 Non-metallic flat gasket \\(ASME B16.21\\): ID 73, OD 149 mm$"_s,
          u"^缠绕垫片 Spiral-wound gasket \\(ASME B16.20\\): d1 63.5, d2 79.2, d3 98.6, d4 149.4 mm$"_s,
          u"^螺栓 Bolting \\(RF 突面 raised face\\): n 螺柱数 number of studs 8; 螺纹 thread 5/8 in; .*"_s,
          u"^扭矩 Torque per stud: [0-9.]+ N·m \\(at the reference defaults .*\\)$"_s,
          u"^Target bolt stress 50 ksi .*"_s, u"^尺寸依据 HG/T 20615-2009 .*"_s}},
        {lookup::Subject::BlindFlange,
         &partial,
         lookup::JointFacing::RingJoint,
         true,
         {u"^垫片与螺栓 Gasket and bolting$"_s,
          u"^环槽 Ring-joint groove \\(ASME B16.5\\): R26, P 101.6, E 7.92, F 11.91, R 0.8, K 127\\*, S 6 mm$"_s,
          u"^R 型环垫 Type R ring gasket .* H 16, C 7.75, R1 1.5 mm$"_s, u".*stud length, ring joint 115 mm\\*; .*"_s,
          u"^扭矩 Torque per stud: [0-9.]+ N·m \\(as chosen in the joint dialog .*\\)$"_s, u"^\\* single source: .*"_s,
          u"^\\* unresolved: the sources disagree \\(127 against 124\\)$"_s, u"^缺少数据 Missing data: SpiralWound$"_s,
          u"^尺寸依据 HG/T 20615-2009 .*"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        const lookup::FoundRow row = Row(c.part);
        // The fixture holds the joint of NPS 2-1/2, so that size is asked for although Row
        // describes an NPS 2 flange. The gasket and groove sizes expected above are the fixture's.
        const lookup::Joint joint = lookup::LookupJoint(*c.source, "300", "2-1/2");
        // The row's thread must be one that ThreadOf recognises, as its result is dereferenced
        // unchecked. Only the facing is then changed; the ring-joint case is "chosen" by its flag,
        // with the other choices still at their defaults.
        lookup::JointChoices choices = lookup::DefaultJointChoices(*lookup::ThreadOf(row));
        choices.facing = c.facing;
        const WrittenSheet sheet(row, {}, lookup::JointSheetOf(row, joint, choices, c.chosen));
        const double heading = sheet.word(u"Symbol"_s).box.top();
        const QStringList below = sheet.lines(heading - 1, sheet.word(u"hgflange"_s).box.top() - 1);
        // The table's last row leads the patterns, so the joint's block is accepted only after it.
        ExpectInOrder(below, QStringList{u"^螺栓组 .* kg$"_s} + c.lines);
    }
}

// The sheet of a row of each other flange type from the shipped database: its part, its drawing with its values,
// its own values in the drawing's order, "—" for a value HG20615 does not publish and "*" for a doubtful one, each
// with its footnote under the table, and what its weight counts.
TEST(DataSheet, OfAnotherFlangeTypeMarksItsValuesAndSaysWhatItsWeightCounts) {
    struct Case {
        const lookup::PageDescription& page;
        const char* flangeClass;
        const char* nps;
        QStringList drawing;
        QStringList lines;
    };
    const Case cases[] = {
        {lookup::kOtherPages[0],
         "150",
         "3/4",
         {u"D 100"_s, u"K 69.9"_s, u"n 4"_s, u"L 15.9"_s, u"C 11.2"_s, u"d 42.9"_s, u"f1 2"_s, u"N 38"_s, u"H 14"_s,
          u"B —"_s},
         {u"^HG/T 20615-2009 带颈平焊法兰 slip-on flange$"_s, u"^f1 .* 2 mm$"_s,
          u"^N 法兰颈部直径 hub diameter 38 mm$"_s, u"^H .* 14 mm$"_s, u"^B 法兰内径 bore — mm$"_s,
          u"^法兰重量 flange weight — kg$"_s, u"^螺栓组 .* 0.420 kg$"_s,
          u"^— B 法兰内径 bore — 未知 unknown: HG20615's pipe at DN 20 is 26.9 mm .*"_s,
          u"^— 法兰重量 flange weight — 未知 unknown: the weight needs the bore .*"_s,
          u"^带颈平焊法兰重量按尺寸计算.*"_s,
          u"^The slip-on flange weight is computed from its dimensions, steel 7.85 .*"_s}},
        {lookup::kOtherPages[1],
         "300",
         "2",
         {u"D 165"_s, u"N 84"_s, u"H 32"_s, u"B 61.9"_s, u"17"_s},
         {u"^HG/T 20615-2009 承插焊法兰 socket-welding flange$"_s, u"^B 法兰内径 bore 61.9 mm$"_s,
          u"^承插孔深度 socket depth 17 mm$"_s, u"^法兰重量 flange weight 3.008 kg$"_s, u"^螺栓组 .* kg$"_s,
          u"^The socket-welding flange weight is computed .*"_s}},
        {lookup::kOtherPages[2],
         "900",
         "1/2",
         {u"D 120"_s, u"N 38"_s, u"H 32"_s, u"T 23"_s, u"Q 23.6"_s},
         {u"^HG/T 20615-2009 螺纹法兰 threaded flange$"_s, u"^T 螺纹长度 thread length 23 mm$"_s,
          u"^Q 沉孔直径 counterbore diameter 23.6 mm$"_s, u"^法兰重量 flange weight 1.739 kg$"_s,
          u"^螺柱长度 stud bolt length 110\\* mm$"_s, u"^螺栓组 .* kg$"_s,
          u"^\\* 螺柱长度 stud bolt length — 存疑 unresolved: 110 mm kept against 108 mm in another source$"_s,
          u"^The threaded flange weight is computed .*"_s}},
        {lookup::kOtherPages[3],
         "300",
         "24",
         {u"D 915"_s, u"C 69.9*"_s, u"N 702"_s, u"H 152"_s, u"B 616"_s, u"r 13"_s},
         {u"^HG/T 20615-2009 对焊环松套法兰 lap-joint flange$"_s, u"^C 法兰厚度 flange thickness 69.9\\* mm$"_s,
          u"^B 法兰内径 bore 616 mm$"_s, u"^r 内孔圆角半径 corner radius of the bore 13 mm$"_s,
          u"^法兰重量 flange weight 237.012 kg$"_s, u"^螺栓组 .* kg$"_s,
          u"^\\* C 法兰厚度 flange thickness — 存疑 unresolved: 69.9 mm kept against 68.8 mm in a second reading$"_s,
          u"^The lap-joint flange weight is computed .*"_s}},
    };
    // Opened once and shared by the cases, which only look rows up in it.
    db::Connection connection;
    connection.open(HGFLANGE_SHIPPED_DATABASE, db::ProgramDatabase());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page.name));
        const WrittenSheet sheet(testing_support::FoundRowOf(connection, c.page, c.flangeClass, c.nps));
        // Starts at the top of the page, because the first expected line is the title that names
        // the part.
        const QStringList lines = sheet.lines(0, sheet.word(u"hgflange"_s).box.top() - 1);
        ExpectInOrder(lines, c.lines);
        const QString drawing = sheet.lines(0, sheet.word(u"Symbol"_s).box.top() - 1).mid(2).join(u"\n"_s);
        for (const QString& dimension : c.drawing) {
            // Escaping matters here for the doubtful values too: the star of "C 69.9*" must be
            // read as a star.
            const QRegularExpression alone(u"(^|\\s)"_s + QRegularExpression::escape(dimension) + u"(\\s|$)"_s);
            EXPECT_TRUE(drawing.contains(alone)) << dimension.toStdString() << " in\n" << drawing.toStdString();
        }
        const QString all = lines.join(u" "_s);
        // Wording that belongs to the weld-neck sheet must not leak onto the sheet of another
        // type.
        EXPECT_FALSE(all.contains(u"weld-neck"_s)) << all.toStdString();
        // The lap-joint flange has no raised face of its own.
        EXPECT_EQ(all.contains(u"raised-face"_s), c.page.part != lookup::Subject::LapJointFlange) << all.toStdString();
    }
}

// An A4 sheet at a low resolution, of a row that has nothing but its drawing.
QImage SheetWithDrawing(const std::string& drawing) {
    // 413 by 585 pixels at 1969 dots per metre (about 50 dpi) is 210 by 297 mm. The resolution has
    // to be set because the pixel count alone does not give the painter a paper size.
    QImage sheet(413, 585, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(1969);
    sheet.setDotsPerMeterY(1969);
    // A new QImage has undefined contents, and two sheets are compared pixel by pixel, so the
    // background must be set first.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // Nothing but the drawing's name varies between two calls; the stamp is fixed, so a difference
    // between two images comes from the drawing.
    ui::PaintDataSheet(painter, lookup::FoundRow{.drawing = drawing}, ui::SheetStamp{u"hgflange"_s, QDate(2026, 3, 14)});
    return sheet;
}

struct DrawingPair {
    const char* name;
    std::string drawing;
    std::string other;
    bool same;
};

// googletest finds this by its name and signature and prints a failing pair by its name instead of
// as raw bytes.
void PrintTo(const DrawingPair& pair, std::ostream* out) { *out << pair.name; }

class SheetDrawing : public ::testing::TestWithParam<DrawingPair> {};

// The sheet paints the drawing its row names: the page's part at the row's raised-face height, at any scale.
TEST_P(SheetDrawing, IsTheOneTheRowNames) {
    const DrawingPair& c = GetParam();
    // QImage compares contents, so `same` means that the two whole sheets are equal in their
    // pixels.
    EXPECT_EQ(SheetWithDrawing(c.drawing) == SheetWithDrawing(c.other), c.same);
}

// The pairs expected to differ give weight to those expected to match: if the sheet painted no
// drawing at all, the latter would still pass, but "NoDrawingDiffers" would fail. The lambda makes
// each name part of the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Drawings, SheetDrawing,
    ::testing::Values(DrawingPair{"RaisedFaceHeightsDiffer", "BlindRF1.jpg", "BlindRF2.jpg", false},
                      DrawingPair{"PartsDiffer", "BlindRF1.jpg", "FlangeRF1.jpg", false},
                      DrawingPair{"TypesDiffer", "SlipOnRF1.jpg", "SocketWeldRF1.jpg", false},
                      DrawingPair{"TypeDiffersFromWeldNeck", "ThreadedRF2.jpg", "FlangeRF2.jpg", false},
                      DrawingPair{"LapJointDesignShowsTheLowerRatings", "LapJointDesign.bmp", "LapJointRF1.jpg", true},
                      DrawingPair{"NoDrawingDiffers", "FlangeRF2.jpg", "", false},
                      DrawingPair{"DesignShowsTheLowerRatings", "BlindDesign.bmp", "BlindRF1.jpg", true},
                      DrawingPair{"ScaleDoesNotMatter", "FlangeRF2.jpg", "FlangeRF2@2x.jpg", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_testing
