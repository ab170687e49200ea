/*
 * Drives the real window the way a user does, through shortcuts, actions, right-clicks and find
 * buttons, and checks what comes out: tooltips, clipboard text, PDF sheets and messages. A test
 * opens an OpenWindow and, where it needs a result, chooses a row and clicks find before it
 * triggers the action. Dialogs are answered by a WhenDialogOpens object, which has to exist before
 * the key or action that opens the dialog. Written sheets are read back with pdfinfo and
 * pdftotext, which have to be installed. The expected numbers belong to rows of the database
 * written for the test, so changing those rows changes the expectations here.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "lookup/result_text.h"
#include "tests/access/access_test_support.h"
#include "tests/support/fixture_database.h"
#include "tests/ui/window_probe.h"
#include "ui/picture_view.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

// The texts in the order of the context menu. Menus are compared as whole lists and ContextMenuAt
// returns a separator as a dash, so an added action, a changed order or a separator between two of
// these fails the tests until this list follows.
const QStringList kWindowActions = {u"复制结果 Copy results"_s,
                                    u"打印… Print…"_s,
                                    u"打印预览 Print preview"_s,
                                    u"导出 PDF… Export PDF…"_s,
                                    u"垫片与螺栓 Gasket & bolting…"_s,
                                    u"数据表 Table…"_s,
                                    u"其他法兰 Other flanges…"_s,
                                    u"关于 About"_s};

QAction& Action(wqmain2& window, const char* name) { return Named<QAction>(window, name); }

// Empty lines are dropped, so a line break at the end of the copied text does not count as one
// more line. Tabs stay, and with them empty columns: the number of bolt holes has no unit, and its
// line ends in a tab.
QStringList ClipboardLines() { return QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts); }

// A number standing alone in a text, not as a part of another number.
QRegularExpression Alone(const char* value) {
    // The look-arounds refuse a digit or a dot on either side: 2 is not found in 21.3, nor 4 in
    // 46. The value is escaped because the dot of 60.3 would otherwise match any character.
    return QRegularExpression(u"(?<![\\d.])%1(?![\\d.])"_s.arg(QRegularExpression::escape(QString::fromUtf8(value))));
}

// Finds the controls by type, so a box or list added to a page later is held to the rule without a
// change here. The four comparisons at the end pin the full wording of two boxes and two lists.
TEST(Tooltips, NameEveryBoxListAndDrawingOfBothPagesWithItsUnit) {
    OpenWindow open;
    wqmain2& window = open.window();
    for (const char* page : {"Flange", "blind"}) {
        SCOPED_TRACE(page);
        const QWidget& controls = Named<QWidget>(window, page);
        // The search stops at direct children to leave out the line edits inside the editable
        // lists; those lists are checked by themselves below.
        for (const QLineEdit* box : controls.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            // Visibility is asked relative to the page, not the screen. The test does not bring
            // the pages to the front, and the boxes of a page behind the other would otherwise be
            // passed over unchecked.
            if (!box->isVisibleTo(&controls)) {
                continue;
            }
            const QString name = box->objectName();
            // Every value has its unit but the number of bolt holes.
            const bool count = name == u"FLn"_s || name == u"BLinDn"_s;
            // The dollar sign ties the unit to the end of the tooltip, so a bracket earlier in the
            // text is not enough.
            EXPECT_TRUE(count || box->toolTip().contains(QRegularExpression(uR"(\((mm|kg|in)\)$)"_s)))
                << name.toStdString() << ": " << box->toolTip().toStdString();
        }
        for (const QComboBox* list : controls.findChildren<QComboBox*>()) {
            EXPECT_FALSE(list->toolTip().isEmpty()) << list->objectName().toStdString();
        }
        for (const ui::PictureView* picture : controls.findChildren<ui::PictureView*>()) {
            EXPECT_TRUE(picture->toolTip().contains(u"dimension drawing"_s)) << picture->toolTip().toStdString();
        }
    }
    EXPECT_EQ(Named<QLineEdit>(window, "FLD").toolTip(), u"D — 法兰外径 — outside diameter (mm)"_s);
    EXPECT_EQ(Named<QLineEdit>(window, "blindLZRWT").toolTip(), u"螺柱重量 — weight of one stud bolt (kg)"_s);
    EXPECT_EQ(Named<QComboBox>(window, "BLinDPN").toolTip(),
              u"PN (MPa) / Class — 公称压力 / 压力等级 — nominal pressure / pressure class"_s);
    EXPECT_EQ(Named<QComboBox>(window, "FlangeDN").toolTip(),
              u"DN / NPS (in) — 公称尺寸 / 公称管径 — nominal size / nominal pipe size"_s);
}

// Takes one window through its states in turn: nothing found, a failed find, a found row, the
// other page, and back. The last step shows that a page keeps its own find: leaving the Flange
// page disables the actions, and returning enables them without another click.
TEST(WindowActions, HaveTheirShortcutsAndWaitForTheirPagesFirstFind) {
    struct Expected {
        const char* name;
        const char* text;
        const char* shortcut;
        // True for an action that needs a found row on the page in front. The others are expected
        // to be enabled from the start.
        bool onFoundRow;
    };
    const Expected actions[] = {
        {"copyResults", "复制结果 Copy results", "Ctrl+Shift+C", true},
        {"printSheet", "打印… Print…", "Ctrl+P", true},
        {"printPreview", "打印预览 Print preview", "Ctrl+Shift+P", true},
        {"exportSheetPdf", "导出 PDF… Export PDF…", "Ctrl+Shift+E", true},
        {"jointDetails", "垫片与螺栓 Gasket & bolting…", "Ctrl+J", true},
        {"tableBrowser", "数据表 Table…", "Ctrl+T", false},
        {"otherFlanges", "其他法兰 Other flanges…", "Ctrl+Shift+O", false},
        {"about", "关于 About", "F1", false},
    };
    OpenWindow open;
    wqmain2& window = open.window();
    const auto expectEnabled = [&](bool rowFound) {
        for (const Expected& expected : actions) {
            QAction& action = Action(window, expected.name);
            EXPECT_EQ(action.text(), QString::fromUtf8(expected.text));
            EXPECT_EQ(action.shortcut(), QKeySequence(QString::fromUtf8(expected.shortcut))) << expected.name;
            // With no row found, printSheet gives false or false and must be disabled, while
            // tableBrowser gives false or true and must be enabled. With a row found both must be
            // enabled.
            EXPECT_EQ(action.isEnabled(), rowFound || !expected.onFoundRow) << expected.name;
        }
    };
    expectEnabled(false);
    open.showPage("Flange");
    expectEnabled(false);

    // A "NO find" is no find.
    open.click("Flangefind");
    expectEnabled(false);
    open.findFlangeRow();
    expectEnabled(true);
    open.showPage("blind");
    expectEnabled(false);
    // A known text goes in first, so that the shortcut of the disabled action can be seen to leave
    // the clipboard alone.
    QApplication::clipboard()->setText(u"before"_s);
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"before"_s);
    open.showPage("Flange");
    expectEnabled(true);
}

// A right-click anywhere on a page offers the window's actions: on a text field after its own edit actions.
TEST(WindowActions, AreInTheContextMenuAnywhereOnAPage) {
    OpenWindow open;
    wqmain2& window = open.window();
    for (const char* page : {"Flange", "blind"}) {
        SCOPED_TRACE(page);
        open.showPage(page);
        QWidget& controls = Named<QWidget>(window, page);
        const auto onPage = [&controls](const char* name) -> QWidget& { return Named<QWidget>(controls, name); };
        const bool flange = std::string(page) == "Flange";
        // The page's background, a drawing and a button are among the targets. Here the window's
        // actions must be the whole menu, with nothing before or after them.
        for (QWidget* target :
             {&controls, &onPage(flange ? "Label8" : "FLPN"), &onPage(flange ? "FlangePic" : "BlindPic"),
              &onPage(flange ? "Flangefind" : "Blindfind")}) {
            const QPoint corner = target == &controls ? QPoint(4, controls.height() - 4) : QPoint(3, 3);
            EXPECT_EQ(ContextMenuAt(*target, corner), kWindowActions) << target->objectName().toStdString();
        }
        // For the list, the line edit inside it is the target, since that is the widget under the
        // mouse when its text is clicked. The casts give the braced list a single element type.
        for (QWidget* field :
             {static_cast<QWidget*>(&Named<QLineEdit>(controls, flange ? "FLD" : "BlindD")),
              static_cast<QWidget*>(Named<QComboBox>(controls, flange ? "FlangePN" : "BLinDPN").lineEdit())}) {
            const QStringList menu = ContextMenuAt(*field, QPoint(5, 5));
            // At least ten entries are needed: the eight actions, a separator and one edit action.
            // The check is fatal because the index of the separator, size minus nine, could
            // otherwise be negative.
            ASSERT_GT(menu.size(), kWindowActions.size() + 1);
            EXPECT_EQ(menu.mid(menu.size() - kWindowActions.size()), kWindowActions);
            EXPECT_EQ(menu[menu.size() - kWindowActions.size() - 1], u"-"_s);
            // Looks for the word inside the entry, since Qt's own text for it may carry a mnemonic
            // sign and the shortcut.
            EXPECT_TRUE(menu.front().contains(u"Undo"_s)) << menu.join(u", "_s).toStdString();
        }
    }
}

// Compares the whole text line by line: five lines for the query, then the values and the bolting
// set, then the source and the table check. A value line has the columns symbol, Chinese name,
// English name, value and unit, so a value without a symbol starts with a tab.
TEST(CopyResults, PutsTheQueryEveryValueAndTheBoltingSetOnTheClipboard) {
    OpenWindow open;
    wqmain2& window = open.window();
    open.findFlangeRow();
    // From a read-out box that has the focus, whose own Ctrl+C copies its text alone.
    auto& box = Named<QLineEdit>(window, "FLD");
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ClipboardLines(),
              (QStringList{
                  u"标准 standard\tHG/T 20615-2009"_s,
                  u"型式 type\t带颈对焊法兰\tweld-neck flange"_s,
                  u"压力等级 pressure rating\tPN 20 (2.0 MPa) / Class 150"_s,
                  u"公称尺寸 nominal size\tDN 15 / NPS 1/2"_s,
                  u"密封面型式 facing\tRF"_s,
                  u"D\t法兰外径\toutside diameter\t90\tmm"_s,
                  u"K\t螺栓孔中心圆直径\tbolt-circle diameter\t60.3\tmm"_s,
                  u"n\t螺栓孔数量\tnumber of bolt holes\t4\t"_s,
                  u"L\t螺栓孔直径\tbolt-hole diameter\t15.9\tmm"_s,
                  u"C\t法兰厚度\tflange thickness\t9.6\tmm"_s,
                  u"d\t密封面直径\traised-face diameter\t35.1\tmm"_s,
                  u"f1\t密封面高度\traised-face height\t2\tmm"_s,
                  u"\t法兰重量\tweld-neck flange weight\t12.346\tkg"_s,
                  u"\t螺纹\tstud bolt thread\tM14\tmm"_s,
                  u"\t螺柱长度\tstud bolt length\t55\tmm"_s,
                  u"\t螺柱重量\tweight of one stud bolt\t0.123\tkg"_s,
                  u"\t螺母重量\tweight of one nut\t0.046\tkg"_s,
                  u"A\t焊端外径\tpipe outside diameter at the welding end\t21.3\tmm"_s,
                  u"N\t法兰颈部直径\thub at the base\t30\tmm"_s,
                  u"H\t法兰高度\tlength through hub\t46\tmm"_s,
                  // 4 × 0.12345 + 8 × 0.0456 from the row, not from the rounded boxes (0.86).
                  u"\t螺栓组 (4 螺柱 + 8 螺母)\tbolting set (4 stud bolts + 8 nuts)\t0.859\tkg"_s,
                  u"来源 source\t"_s + QString::fromUtf8(lookup::kSourceLineChinese.data()) + u"\t"_s +
                      QString::fromUtf8(lookup::kSourceLine.data()),
                  u"数据校验 table check\t未校验：文件不带摘要（用户自己的数据表）\tunverified: the file "
                  u"carries no digest (a table of the user's own)"_s,
              }));
    // The clipboard holds the rows as an HTML table beside the plain text. The mime data belongs
    // to the clipboard, so it is read here before anything else is copied.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasHtml());
    EXPECT_TRUE(
        copied->html().contains(u"<tr><td>D</td><td>法兰外径</td><td>outside diameter</td><td>90</td><td>mm</td></tr>"_s));
}

// In inches, through the action itself; after a "NO find" and typing, still the row that was found.
TEST(CopyResults, OfABlindFlangeNamesTheRowFoundWhateverCameSince) {
    OpenWindow open;
    wqmain2& window = open.window();
    // The unit comes first because it decides what the lists offer: the row is then chosen by
    // class 300 and size 1/2, and choose throws on an item that is not in its list.
    open.click("BLUnit_in");
    open.chooseRow("BLinD", u"300"_s, u"1/2"_s, u"RF"_s);
    open.click("Blindfind");
    // The database of this test has no such row, which the message below confirms. The failed find
    // must not replace the row found before it.
    open.chooseRow("BLinD", u"600"_s, u"3/4"_s, u"RF"_s);
    open.click("Blindfind");
    ASSERT_EQ(open.messages().size(), 1u);
    EXPECT_EQ(open.messages().front().text, u"NO find"_s);
    Named<QLineEdit>(window, "BlindD").setText(u"typed"_s);

    Action(window, "copyResults").trigger();
    const QStringList lines = ClipboardLines();
    // Three fewer than the 23 lines of the weld-neck flange, which has A, N and H besides. Fatal,
    // since the lines are picked by fixed index below: 12 is the weight after five query lines and
    // seven dimensions, and 17 is the bolting set.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{u"标准 standard\tHG/T 20615-2009"_s, u"型式 type\t法兰盖\tblind flange"_s,
                                            u"压力等级 pressure rating\tPN 50 (5.0 MPa) / Class 300"_s,
                                            u"公称尺寸 nominal size\tDN 15 / NPS 1/2"_s, u"密封面型式 facing\tRF"_s}));
    EXPECT_EQ(lines[5], u"D\t法兰外径\toutside diameter\t95\tmm"_s);
    EXPECT_EQ(lines[12], u"\t法兰盖重量\tblind flange weight\t0.620\tkg"_s);
    EXPECT_EQ(lines[17], u"\t螺栓组 (4 螺柱 + 8 螺母)\tbolting set (4 stud bolts + 8 nuts)\t1.080\tkg"_s);
}

// Proposes the sheet's name in the documents folder, through the real file dialog, and writes one A4 page whose
// text holds every value.
TEST(ExportSheetPdf, WritesOneA4PageWithEveryValueAsText) {
    const testing_support::ScratchFolder scratch;
    const QDir folder(QString::fromStdString(scratch.path().string()));
    ASSERT_TRUE(folder.mkpath(u"config"_s) && folder.mkpath(u"Documents"_s) && folder.mkpath(u"out"_s));
    // Qt's standard paths on Linux take the documents folder from user-dirs.dirs in the
    // configuration folder, so this line moves it into the scratch folder. The file is closed
    // before the dialog can read it.
    QFile userDirs(folder.filePath(u"config/user-dirs.dirs"_s));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write((u"XDG_DOCUMENTS_DIR=\""_s + folder.filePath(u"Documents"_s) + u"\"\n"_s).toUtf8());
    userDirs.close();
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // The variable holds for the whole process, hence the old value kept above. It is put back
    // straight after the key press, ahead of the next assertion that could leave the test.
    qputenv("XDG_CONFIG_HOME", folder.filePath(u"config"_s).toUtf8());

    OpenWindow open;
    open.findFlangeRow();
    const QString target = folder.filePath(u"out/sheet.pdf"_s);
    QString proposed;
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        // Has to be read before selectFile replaces the proposal. value(0) gives an empty text if
        // nothing is selected, so the comparison below fails instead of the access.
        proposed = dialog.selectedFiles().value(0);
        dialog.selectFile(target);
        // accept is protected in QFileDialog but public in QDialog. As it is virtual, the call
        // through the base class still runs the file dialog's own version with its checks.
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::keyClick(&open.window(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    qputenv("XDG_CONFIG_HOME", configHome);
    ASSERT_TRUE(answer.ran());
    // The slash of NPS 1/2 cannot stand in a file name and becomes an underscore.
    EXPECT_EQ(proposed, folder.filePath(u"Documents/HG20615-WN-Class150-NPS1_2-RF.pdf"_s));
    EXPECT_TRUE(open.messages().empty());
    // The comparison is with the whole folder, so a temporary file left beside the sheet would
    // fail it.
    EXPECT_EQ(QDir(folder.filePath(u"out"_s)).entryList(QDir::Files), QStringList{u"sheet.pdf"_s});

    const QString info = OutputOf(u"pdfinfo"_s, {target});
    EXPECT_TRUE(info.contains(QRegularExpression(uR"(Pages:\s+1\n)"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"(A4)"_s)) << info.toStdString();

    // The option keeps a table row on one line, and the dash sends the text to standard output,
    // where OutputOf reads it.
    const QString text = OutputOf(u"pdftotext"_s, {u"-layout"_s, target, u"-"_s});
    // These are regular expressions, so literal brackets and plus signs are escaped. The
    // white-space pattern bridges the padding between columns and also a line break within a
    // sentence.
    const QStringList expected = {u"HG/T 20615-2009\\s+带颈对焊法兰\\s+weld-neck flange"_s,
                                  u"PN 20 \\(2.0 MPa\\) / Class 150\\s+DN 15 / NPS 1/2\\s+RF"_s,
                                  u"outside diameter\\s+90\\s+mm"_s,
                                  u"bolt-circle diameter\\s+60.3\\s+mm"_s,
                                  u"number of bolt holes\\s+4"_s,
                                  u"bolt-hole diameter\\s+15.9\\s+mm"_s,
                                  u"flange thickness\\s+9.6\\s+mm"_s,
                                  u"raised-face diameter\\s+35.1\\s+mm"_s,
                                  u"raised-face height\\s+2\\s+mm"_s,
                                  u"weld-neck flange weight\\s+12.346\\s+kg"_s,
                                  u"stud bolt thread\\s+M14\\s+mm"_s,
                                  u"stud bolt length\\s+55\\s+mm"_s,
                                  u"weight of one stud bolt\\s+0.123\\s+kg"_s,
                                  u"weight of one nut\\s+0.046\\s+kg"_s,
                                  u"pipe outside diameter at the welding end\\s+21.3\\s+mm"_s,
                                  u"hub at the base\\s+30\\s+mm"_s,
                                  u"length through hub\\s+46\\s+mm"_s,
                                  u"bolting set \\(4 stud bolts \\+ 8 nuts\\)\\s+0.859\\s+kg"_s,
                                  u"法兰外径"_s,
                                  u"螺栓组"_s,
                                  u"ASME B16.5 as adopted by HG/T 20615-2009"_s,
                                  u"steel 7.85 kg/dm³"_s,
                                  u"Verify against\\s+the standard before fabrication"_s,
                                  u"hgflange \\d+\\.\\d+\\.\\d+"_s,
                                  kSheetDay.toString(Qt::ISODate)};
    for (const QString& pattern : expected) {
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << pattern.toStdString();
    }
    // The dimensions are written on the drawing too, above the table.
    const QString drawing = text.left(text.indexOf(u"Symbol"_s));
    for (const char* value : {"90", "60.3", "4", "15.9", "9.6", "35.1", "2", "21.3", "30", "46"}) {
        EXPECT_TRUE(drawing.contains(Alone(value))) << value;
    }
}

// The sheet of a row found on a page, exported through the action and its file dialog: the name the dialog
// proposed and the text of the written file.
struct ExportedSheet {
    QString proposedName;
    QString text;
};

// Triggering returns after the dialog has closed, so the lambda has filled the name by the time
// the file is read. The check in here is not fatal because GoogleTest's fatal assertions need a
// function that returns void.
ExportedSheet ExportThroughTheDialog(OpenWindow& open, const QString& target) {
    ExportedSheet sheet;
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        // The folder is dropped, since it depends on the settings of the user who runs the test.
        sheet.proposedName = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
    });
    Action(open.window(), "exportSheetPdf").trigger();
    EXPECT_TRUE(answer.ran());
    sheet.text = OutputOf(u"pdftotext"_s, {u"-layout"_s, target, u"-"_s});
    return sheet;
}

// A row of each page at both raised-face heights: the sheet names the page's part and writes the row's values
// on the page's own drawing, above the table.
struct SheetCase {
    const char* name;
    const char* page;
    // Start of the names of the page's three lists, as chooseRow takes it: BLinD leads to BLinDPN,
    // BLinDDN and BLinDFACING. It is not spelled like the page, which is blind.
    const char* lists;
    const char* rating;
    const char* fileName;
    // Used as a regular expression, unlike the file name, which must match exactly.
    const char* title;
    std::vector<const char*> onTheDrawing;
};

// GoogleTest finds this function by its name and uses it to describe a parameter; without it the
// bytes of the structure would be printed.
void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class SheetOfEachPage : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetOfEachPage, WritesThePagesPartAndItsValuesOnItsDrawing) {
    const SheetCase& c = GetParam();
    const testing_support::ScratchFolder scratch;
    const QString target = QDir(QString::fromStdString(scratch.path().string())).filePath(u"sheet.pdf"_s);
    OpenWindow open;
    // The page has to be in front, because the export action is enabled by the find of the page
    // shown, and triggering a disabled action does nothing.
    open.showPage(c.page);
    open.chooseRow(c.lists, QString::fromUtf8(c.rating), u"15"_s, u"RF"_s);
    open.click(std::string(c.lists) == "BLinD" ? "Blindfind" : "Flangefind");
    // A find without a row leaves a "NO find" message, so an empty list means that the row is
    // there.
    ASSERT_TRUE(open.messages().empty());

    const ExportedSheet sheet = ExportThroughTheDialog(open, target);
    EXPECT_EQ(sheet.proposedName, QString::fromUtf8(c.fileName));
    EXPECT_TRUE(sheet.text.contains(QRegularExpression(QString::fromUtf8(c.title)))) << sheet.text.toStdString();
    const QString drawing = sheet.text.left(sheet.text.indexOf(u"Symbol"_s));
    for (const char* value : c.onTheDrawing) {
        EXPECT_TRUE(drawing.contains(Alone(value))) << value << " in " << drawing.toStdString();
    }
}

// The two ratings give the two heights: 2 mm at 2.0 and 7 mm at 11.0. The flange case has three
// more numbers on its drawing, 21.3, 38 and 52. The lambda makes the case's name part of the
// test's name, so names must be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    BothPages, SheetOfEachPage,
    ::testing::Values(SheetCase{"BlindLowerRatings", "blind", "BLinD", "2.0", "HG20615-BL-Class150-NPS1_2-RF.pdf",
                                "HG/T 20615-2009\\s+法兰盖\\s+blind flange",
                                {"90", "60.3", "4", "15.9", "9.6", "35.1", "2"}},
                      SheetCase{"BlindHigherRatings", "blind", "BLinD", "11.0", "HG20615-BL-Class600-NPS1_2-RF.pdf",
                                "HG/T 20615-2009\\s+法兰盖\\s+blind flange",
                                {"95", "66.7", "4", "15.9", "14.3", "35.1", "7"}},
                      SheetCase{"FlangeHigherRatings", "Flange", "Flange", "11.0", "HG20615-WN-Class600-NPS1_2-RF.pdf",
                                "HG/T 20615-2009\\s+带颈对焊法兰\\s+weld-neck flange",
                                {"95", "66.7", "4", "15.9", "14.3", "35.1", "7", "21.3", "38", "52"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportSheetPdf, ATargetThatCannotBeWrittenGetsAMessageAndNothingIsWritten) {
    const testing_support::ScratchFolder scratch;
    const QDir folder(QString::fromStdString(scratch.path().string()));
    // A plain file stands where the path needs a folder, so the sheet cannot be created whoever
    // runs the test. Removing write permission would not stop root.
    QFile notAFolder(folder.filePath(u"notafolder"_s));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString target = folder.filePath(u"notafolder/sheet.pdf"_s);

    OpenWindow open;
    open.findFlangeRow();
    // Refused in the dialog, which stays open for another name.
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
        // Accepting must have left the dialog open. Rejecting then ends it, so that the trigger
        // which opened it can return.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    Action(open.window(), "exportSheetPdf").trigger();
    ASSERT_TRUE(answer.ran());
    ASSERT_EQ(open.messages().size(), 1u);
    const SeenMessage& seen = open.messages().front();
    EXPECT_TRUE(seen.text.contains(target)) << seen.text.toStdString();
    // The message must be longer than its first line with the path filled in, so something follows
    // it. The wording of the reason is left open.
    EXPECT_GT(seen.text.size(), u"无法写入 Cannot write %1:\n"_s.arg(target).size()) << "and the reason";
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    // Hidden entries are listed too, so a leftover temporary file would show. The size of zero
    // shows that the plain file was not written to either.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{u"notafolder"_s});
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
}

// Every new action from the keyboard; Enter and Return click a focused find button, as the space bar does.
TEST(Keyboard, OpensEveryActionAndEnterClicksAFocusedFindButton) {
    OpenWindow open;
    wqmain2& window = open.window();
    // Qt reports Return and the Enter of the number pad as two different keys, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        open.chooseRow("BLinD", u"2.0"_s, u"15"_s, u"RF"_s);
        // Emptied so that the 90 has to come from this key press and not from the round before.
        Named<QLineEdit>(window, "BlindD").clear();
        auto& find = Named<QPushButton>(window, "Blindfind");
        find.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&find, key);
        EXPECT_EQ(Named<QLineEdit>(window, "BlindD").text(), u"90"_s) << key;
    }
    // Nothing has been reported so far, so the single message counted after F1 is the About box.
    EXPECT_TRUE(open.messages().empty());

    // The dialog is turned down, so the test prints nothing.
    WhenDialogOpens<QPrintDialog> print([](QPrintDialog& dialog) { dialog.reject(); });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(print.ran());
    // A shortcut of the window works while it is active; the headless platform leaves that to the test after a
    // dialog closes.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WhenDialogOpens<QFileDialog> exportPdf([](QFileDialog& dialog) { dialog.reject(); });
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(exportPdf.ran());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(open.messages().size(), 1u);
    const QString about = open.messages().front().text;
    for (const QString& part :
         {u"hgflange "_s, QString::fromStdString(open.programFolder().database().string()) + u" (SQLite)"_s,
          u"HG20615: 4 行 rows"_s, u"ASME B16.5"_s, u"Licence"_s}) {
        EXPECT_TRUE(about.contains(part)) << part.toStdString() << " in " << about.toStdString();
    }
}

TEST(About, NamesTheKindOfDatabaseTheWindowRead) {
    if (testing_support::AccessReader().empty()) {
        GTEST_SKIP() << "built without the Access reader";
    }
    OpenWindow open(OpenWindow::Database::ShippedAsAccess);
    QTest::keyClick(&open.window(), Qt::Key_F1);
    ASSERT_EQ(open.messages().size(), 1u);
    const QString about = open.messages().front().text;
    EXPECT_TRUE(about.contains(QString::fromStdString(open.programFolder().database().string()) + u" (Access)"_s))
        << about.toStdString();
    // The shipped table has 109 rows against the four of the small test database, so the count
    // also shows which of them was read.
    EXPECT_TRUE(about.contains(u"HG20615: 109 行 rows"_s)) << about.toStdString();
}

// The shipped table as built, verified against its digest; the same rows read from an Access file, which carries
// no digest, unverified. Both name their ratings as the standard does.
TEST(About, NamesTheTablesStateAndItsRatings) {
    struct Case {
        OpenWindow::Database database;
        const char* state;
    };
    const Case cases[] = {
        {OpenWindow::Database::Shipped, "verified: the table matches the digest written when it was built"},
        {OpenWindow::Database::ShippedAsAccess, "unverified: the file carries no digest"},
    };
    for (const Case& c : cases) {
        // Passes over this one case. GTEST_SKIP would report the whole test as skipped although
        // the SQLite case has run.
        if (c.database == OpenWindow::Database::ShippedAsAccess && testing_support::AccessReader().empty()) {
            continue;
        }
        OpenWindow open(c.database);
        QTest::keyClick(&open.window(), Qt::Key_F1);
        ASSERT_EQ(open.messages().size(), 1u);
        const QString about = open.messages().front().text;
        // Of the six ratings, the first three are compared together with the count and in order,
        // and Class 2500 is looked for on its own. The line breaks in the text make each rating a
        // line of its own.
        for (const QString& part : {u"HG/T 20615-2009"_s, QString::fromUtf8(c.state),
                                    u"压力等级 Ratings (6):\n  PN 20 (2.0 MPa) / Class 150\n  PN 50 (5.0 MPa) / "
                                    u"Class 300\n  PN 110 (11.0 MPa) / Class 600\n"_s,
                                    u"PN 420 (42.0 MPa) / Class 2500\n"_s}) {
            EXPECT_TRUE(about.contains(part)) << part.toStdString() << " in " << about.toStdString();
        }
    }
}

}  // namespace
}  // namespace ui_testing
