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

namespace ui_testing {
namespace {

const QStringList kWindowActions = {"复制结果 Copy results",
                                    "打印… Print…",
                                    "打印预览 Print preview",
                                    "导出 PDF… Export PDF…",
                                    "垫片与螺栓 Gasket & bolting…",
                                    "数据表 Table…",
                                    "其他法兰 Other flanges…",
                                    "关于 About"};

QAction& Action(wqmain2& window, const char* name) { return Named<QAction>(window, name); }

QStringList ClipboardLines() { return QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts); }

// A number standing alone in a text, not as a part of another number.
QRegularExpression Alone(const char* value) {
    return QRegularExpression(QString("(?<![\\d.])%1(?![\\d.])").arg(QRegularExpression::escape(value)));
}

TEST(Tooltips, NameEveryBoxListAndDrawingOfBothPagesWithItsUnit) {
    OpenWindow open;
    wqmain2& window = open.window();
    for (const char* page : {"Flange", "blind"}) {
        SCOPED_TRACE(page);
        const QWidget& controls = Named<QWidget>(window, page);
        for (const QLineEdit* box : controls.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isVisibleTo(&controls)) {
                continue;
            }
            const QString name = box->objectName();
            // Every value has its unit but the number of bolt holes.
            const bool count = name == "FLn" || name == "BLinDn";
            EXPECT_TRUE(count || box->toolTip().contains(QRegularExpression(R"(\((mm|kg|in)\)$)")))
                << name.toStdString() << ": " << box->toolTip().toStdString();
        }
        for (const QComboBox* list : controls.findChildren<QComboBox*>()) {
            EXPECT_FALSE(list->toolTip().isEmpty()) << list->objectName().toStdString();
        }
        for (const ui::PictureView* picture : controls.findChildren<ui::PictureView*>()) {
            EXPECT_TRUE(picture->toolTip().contains("dimension drawing")) << picture->toolTip().toStdString();
        }
    }
    EXPECT_EQ(Named<QLineEdit>(window, "FLD").toolTip(), "D — 法兰外径 — outside diameter (mm)");
    EXPECT_EQ(Named<QLineEdit>(window, "blindLZRWT").toolTip(), "螺柱重量 — weight of one stud bolt (kg)");
    EXPECT_EQ(Named<QComboBox>(window, "BLinDPN").toolTip(),
              "PN (MPa) / Class — 公称压力 / 压力等级 — nominal pressure / pressure class");
    EXPECT_EQ(Named<QComboBox>(window, "FlangeDN").toolTip(),
              "DN / NPS (in) — 公称尺寸 / 公称管径 — nominal size / nominal pipe size");
}

TEST(WindowActions, HaveTheirShortcutsAndWaitForTheirPagesFirstFind) {
    struct Expected {
        const char* name;
        const char* text;
        const char* shortcut;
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
            EXPECT_EQ(action.text(), QString(expected.text));
            EXPECT_EQ(action.shortcut(), QKeySequence(expected.shortcut)) << expected.name;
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
    QApplication::clipboard()->setText("before");
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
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
        for (QWidget* target :
             {&controls, &onPage(flange ? "Label8" : "FLPN"), &onPage(flange ? "FlangePic" : "BlindPic"),
              &onPage(flange ? "Flangefind" : "Blindfind")}) {
            const QPoint corner = target == &controls ? QPoint(4, controls.height() - 4) : QPoint(3, 3);
            EXPECT_EQ(ContextMenuAt(*target, corner), kWindowActions) << target->objectName().toStdString();
        }
        for (QWidget* field :
             {static_cast<QWidget*>(&Named<QLineEdit>(controls, flange ? "FLD" : "BlindD")),
              static_cast<QWidget*>(Named<QComboBox>(controls, flange ? "FlangePN" : "BLinDPN").lineEdit())}) {
            const QStringList menu = ContextMenuAt(*field, QPoint(5, 5));
            ASSERT_GT(menu.size(), kWindowActions.size() + 1);
            EXPECT_EQ(menu.mid(menu.size() - kWindowActions.size()), kWindowActions);
            EXPECT_EQ(menu[menu.size() - kWindowActions.size() - 1], "-");
            EXPECT_TRUE(menu.front().contains("Undo")) << menu.join(", ").toStdString();
        }
    }
}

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
                  "标准 standard\tHG/T 20615-2009",
                  "型式 type\t带颈对焊法兰\tweld-neck flange",
                  "压力等级 pressure rating\tPN 20 (2.0 MPa) / Class 150",
                  "公称尺寸 nominal size\tDN 15 / NPS 1/2",
                  "密封面型式 facing\tRF",
                  "D\t法兰外径\toutside diameter\t90\tmm",
                  "K\t螺栓孔中心圆直径\tbolt-circle diameter\t60.3\tmm",
                  "n\t螺栓孔数量\tnumber of bolt holes\t4\t",
                  "L\t螺栓孔直径\tbolt-hole diameter\t15.9\tmm",
                  "C\t法兰厚度\tflange thickness\t9.6\tmm",
                  "d\t密封面直径\traised-face diameter\t35.1\tmm",
                  "f1\t密封面高度\traised-face height\t2\tmm",
                  "\t法兰重量\tweld-neck flange weight\t12.346\tkg",
                  "\t螺纹\tstud bolt thread\tM14\tmm",
                  "\t螺柱长度\tstud bolt length\t55\tmm",
                  "\t螺柱重量\tweight of one stud bolt\t0.123\tkg",
                  "\t螺母重量\tweight of one nut\t0.046\tkg",
                  "A\t焊端外径\tpipe outside diameter at the welding end\t21.3\tmm",
                  "N\t法兰颈部直径\thub at the base\t30\tmm",
                  "H\t法兰高度\tlength through hub\t46\tmm",
                  // 4 × 0.12345 + 8 × 0.0456 from the row, not from the rounded boxes (0.86).
                  "\t螺栓组 (4 螺柱 + 8 螺母)\tbolting set (4 stud bolts + 8 nuts)\t0.859\tkg",
                  "来源 source\t" + QString::fromUtf8(lookup::kSourceLineChinese.data()) + "\t" +
                      QString::fromUtf8(lookup::kSourceLine.data()),
                  "数据校验 table check\t未校验：文件不带摘要（用户自己的数据表）\tunverified: the file "
                  "carries no digest (a table of the user's own)",
              }));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasHtml());
    EXPECT_TRUE(
        copied->html().contains("<tr><td>D</td><td>法兰外径</td><td>outside diameter</td><td>90</td><td>mm</td></tr>"));
}

// In inches, through the action itself; after a "NO find" and typing, still the row that was found.
TEST(CopyResults, OfABlindFlangeNamesTheRowFoundWhateverCameSince) {
    OpenWindow open;
    wqmain2& window = open.window();
    open.click("BLUnit_in");
    open.chooseRow("BLinD", "300", "1/2", "RF");
    open.click("Blindfind");
    open.chooseRow("BLinD", "600", "3/4", "RF");
    open.click("Blindfind");
    ASSERT_EQ(open.messages().size(), 1u);
    EXPECT_EQ(open.messages().front().text, "NO find");
    Named<QLineEdit>(window, "BlindD").setText("typed");

    Action(window, "copyResults").trigger();
    const QStringList lines = ClipboardLines();
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"标准 standard\tHG/T 20615-2009", "型式 type\t法兰盖\tblind flange",
                                            "压力等级 pressure rating\tPN 50 (5.0 MPa) / Class 300",
                                            "公称尺寸 nominal size\tDN 15 / NPS 1/2", "密封面型式 facing\tRF"}));
    EXPECT_EQ(lines[5], "D\t法兰外径\toutside diameter\t95\tmm");
    EXPECT_EQ(lines[12], "\t法兰盖重量\tblind flange weight\t0.620\tkg");
    EXPECT_EQ(lines[17], "\t螺栓组 (4 螺柱 + 8 螺母)\tbolting set (4 stud bolts + 8 nuts)\t1.080\tkg");
}

// Proposes the sheet's name in the documents folder, through the real file dialog, and writes one A4 page whose
// text holds every value.
TEST(ExportSheetPdf, WritesOneA4PageWithEveryValueAsText) {
    const testing_support::ScratchFolder scratch;
    const QDir folder(QString::fromStdString(scratch.path().string()));
    ASSERT_TRUE(folder.mkpath("config") && folder.mkpath("Documents") && folder.mkpath("out"));
    QFile userDirs(folder.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write(("XDG_DOCUMENTS_DIR=\"" + folder.filePath("Documents") + "\"\n").toUtf8());
    userDirs.close();
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());

    OpenWindow open;
    open.findFlangeRow();
    const QString target = folder.filePath("out/sheet.pdf");
    QString proposed;
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        proposed = dialog.selectedFiles().value(0);
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::keyClick(&open.window(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    qputenv("XDG_CONFIG_HOME", configHome);
    ASSERT_TRUE(answer.ran());
    EXPECT_EQ(proposed, folder.filePath("Documents/HG20615-WN-Class150-NPS1_2-RF.pdf"));
    EXPECT_TRUE(open.messages().empty());
    EXPECT_EQ(QDir(folder.filePath("out")).entryList(QDir::Files), QStringList{"sheet.pdf"});

    const QString info = OutputOf("pdfinfo", {target});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    const QString text = OutputOf("pdftotext", {"-layout", target, "-"});
    const QStringList expected = {"HG/T 20615-2009\\s+带颈对焊法兰\\s+weld-neck flange",
                                  "PN 20 \\(2.0 MPa\\) / Class 150\\s+DN 15 / NPS 1/2\\s+RF",
                                  "outside diameter\\s+90\\s+mm",
                                  "bolt-circle diameter\\s+60.3\\s+mm",
                                  "number of bolt holes\\s+4",
                                  "bolt-hole diameter\\s+15.9\\s+mm",
                                  "flange thickness\\s+9.6\\s+mm",
                                  "raised-face diameter\\s+35.1\\s+mm",
                                  "raised-face height\\s+2\\s+mm",
                                  "weld-neck flange weight\\s+12.346\\s+kg",
                                  "stud bolt thread\\s+M14\\s+mm",
                                  "stud bolt length\\s+55\\s+mm",
                                  "weight of one stud bolt\\s+0.123\\s+kg",
                                  "weight of one nut\\s+0.046\\s+kg",
                                  "pipe outside diameter at the welding end\\s+21.3\\s+mm",
                                  "hub at the base\\s+30\\s+mm",
                                  "length through hub\\s+46\\s+mm",
                                  "bolting set \\(4 stud bolts \\+ 8 nuts\\)\\s+0.859\\s+kg",
                                  "法兰外径",
                                  "螺栓组",
                                  "ASME B16.5 as adopted by HG/T 20615-2009",
                                  "steel 7.85 kg/dm³",
                                  "Verify against\\s+the standard before fabrication",
                                  "hgflange \\d+\\.\\d+\\.\\d+",
                                  kSheetDay.toString(Qt::ISODate)};
    for (const QString& pattern : expected) {
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << pattern.toStdString();
    }
    // The dimensions are written on the drawing too, above the table.
    const QString drawing = text.left(text.indexOf("Symbol"));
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

ExportedSheet ExportThroughTheDialog(OpenWindow& open, const QString& target) {
    ExportedSheet sheet;
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        sheet.proposedName = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
    });
    Action(open.window(), "exportSheetPdf").trigger();
    EXPECT_TRUE(answer.ran());
    sheet.text = OutputOf("pdftotext", {"-layout", target, "-"});
    return sheet;
}

// A row of each page at both raised-face heights: the sheet names the page's part and writes the row's values
// on the page's own drawing, above the table.
struct SheetCase {
    const char* name;
    const char* page;
    const char* lists;
    const char* rating;
    const char* fileName;
    const char* title;
    std::vector<const char*> onTheDrawing;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class SheetOfEachPage : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetOfEachPage, WritesThePagesPartAndItsValuesOnItsDrawing) {
    const SheetCase& c = GetParam();
    const testing_support::ScratchFolder scratch;
    const QString target = QDir(QString::fromStdString(scratch.path().string())).filePath("sheet.pdf");
    OpenWindow open;
    open.showPage(c.page);
    open.chooseRow(c.lists, c.rating, "15", "RF");
    open.click(std::string(c.lists) == "BLinD" ? "Blindfind" : "Flangefind");
    ASSERT_TRUE(open.messages().empty());

    const ExportedSheet sheet = ExportThroughTheDialog(open, target);
    EXPECT_EQ(sheet.proposedName, c.fileName);
    EXPECT_TRUE(sheet.text.contains(QRegularExpression(c.title))) << sheet.text.toStdString();
    const QString drawing = sheet.text.left(sheet.text.indexOf("Symbol"));
    for (const char* value : c.onTheDrawing) {
        EXPECT_TRUE(drawing.contains(Alone(value))) << value << " in " << drawing.toStdString();
    }
}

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
    QFile notAFolder(folder.filePath("notafolder"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString target = folder.filePath("notafolder/sheet.pdf");

    OpenWindow open;
    open.findFlangeRow();
    // Refused in the dialog, which stays open for another name.
    WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    Action(open.window(), "exportSheetPdf").trigger();
    ASSERT_TRUE(answer.ran());
    ASSERT_EQ(open.messages().size(), 1u);
    const SeenMessage& seen = open.messages().front();
    EXPECT_TRUE(seen.text.contains(target)) << seen.text.toStdString();
    EXPECT_GT(seen.text.size(), QString("无法写入 Cannot write %1:\n").arg(target).size()) << "and the reason";
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"notafolder"});
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
}

// Every new action from the keyboard; Enter and Return click a focused find button, as the space bar does.
TEST(Keyboard, OpensEveryActionAndEnterClicksAFocusedFindButton) {
    OpenWindow open;
    wqmain2& window = open.window();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        open.chooseRow("BLinD", "2.0", "15", "RF");
        Named<QLineEdit>(window, "BlindD").clear();
        auto& find = Named<QPushButton>(window, "Blindfind");
        find.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&find, key);
        EXPECT_EQ(Named<QLineEdit>(window, "BlindD").text(), "90") << key;
    }
    EXPECT_TRUE(open.messages().empty());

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
         {QString("hgflange "), QString::fromStdString(open.programFolder().database().string()) + " (SQLite)",
          QString("HG20615: 4 行 rows"), QString("ASME B16.5"), QString("Licence")}) {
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
    EXPECT_TRUE(about.contains(QString::fromStdString(open.programFolder().database().string()) + " (Access)"))
        << about.toStdString();
    EXPECT_TRUE(about.contains("HG20615: 109 行 rows")) << about.toStdString();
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
        if (c.database == OpenWindow::Database::ShippedAsAccess && testing_support::AccessReader().empty()) {
            continue;
        }
        OpenWindow open(c.database);
        QTest::keyClick(&open.window(), Qt::Key_F1);
        ASSERT_EQ(open.messages().size(), 1u);
        const QString about = open.messages().front().text;
        for (const QString& part : {QString("HG/T 20615-2009"), QString(c.state),
                                    QString("压力等级 Ratings (6):\n  PN 20 (2.0 MPa) / Class 150\n  PN 50 (5.0 MPa) / "
                                            "Class 300\n  PN 110 (11.0 MPa) / Class 600\n"),
                                    QString("PN 420 (42.0 MPa) / Class 2500\n")}) {
            EXPECT_TRUE(about.contains(part)) << part.toStdString() << " in " << about.toStdString();
        }
    }
}

}  // namespace
}  // namespace ui_testing
