// The window and its drawings under the faults of the real world: a named pipe where the database or a
// drawing should be, a view that never ends, pictures that are no drawings, and the same drawing shown again.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <chrono>

#include "data/program_database.h"
#include "data/wqcon_ado.h"
#include "tests/support/fixture_database.h"
#include "tests/ui/program_database.h"
#include "tests/ui/window_probe.h"
#include "ui/picture_view.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

namespace fs = std::filesystem;

// The window as it opens with whatever stands beside the program as its database.
struct OpenedOver {
    std::vector<SeenMessage> messages;
    // The time taken by the window's constructor alone, without showing it or waiting for
    // exposure.
    qint64 milliseconds;
};

// Limits short enough that a test does not wait out the program's own; memory enough that on a fast machine the
// time limit, not the memory limit, stops a view that never ends.
constexpr db::OpenLimits kQuickLimits{std::chrono::milliseconds(100), std::chrono::milliseconds(300),
                                      std::size_t{1024} * 1024 * 1024};

// Builds the faulty database, opens the window over it and returns the messages and the time. It
// also expects, for each fault, that the window still appears, with RF as its one facing and no
// pressure ratings to choose from.
OpenedOver OpenWindowOver(const std::function<void(const fs::path&)>& makeDatabase) {
    const ScratchProgramFolder folder;
    makeDatabase(folder.database());
    MessageAnswerer answerer;
    QElapsedTimer timer;
    timer.start();
    // The answerer already stands at this point, so messages raised while the window is being
    // constructed are collected. The folder is declared before the window and so outlives it.
    auto window = std::make_unique<wqmain2>(folder.options(kQuickLimits));
    const qint64 elapsed = timer.elapsed();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(Items(Named<QComboBox>(*window, "BLinDFACING")), QStringList{u"RF"_s});
    EXPECT_EQ(Named<QComboBox>(*window, "BLinDPN").count(), 0);
    return {answerer.seen(), elapsed};
}

TEST(FaultWindow, ANamedPipeAsTheDatabaseIsReportedAtOnce) {
    // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
    // here; the time limit at the end would catch such a wait. The ASSERT leaves only the lambda,
    // not the test.
    const OpenedOver opened = OpenWindowOver([](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); });
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_EQ(opened.messages[0].title, u"ADOCode.ConnectToDatabase"_s);
    EXPECT_EQ(opened.messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(opened.messages[0].text.startsWith(u"Error 14: "_s)) << opened.messages[0].text.toStdString();
    EXPECT_TRUE(opened.messages[0].text.endsWith(u"it is a named pipe, not a file."_s))
        << opened.messages[0].text.toStdString();
    EXPECT_LT(opened.milliseconds, 1000);
}

TEST(FaultWindow, AViewThatNeverEndsIsStoppedAndReported) {
    // The recursive query has no end condition, so it yields rows for as long as it is read.
    // Creating the view does not run it, so the database is written at once and the trouble starts
    // when the window reads its table.
    const OpenedOver opened = OpenWindowOver([](const fs::path& file) {
        testing_support::WriteDatabase(
            file,
            "CREATE VIEW HG20615 AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) "
            "SELECT '2.0' AS FLPN, '150' AS FLClass, i AS FLDN, '1/2' AS FLNPS, 'RF' AS FLFACING FROM r");
    });
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_TRUE(opened.messages[0].text.startsWith(u"Error 9: "_s)) << opened.messages[0].text.toStdString();
    // The wording shows that the time limit stopped the query, not the memory limit.
    EXPECT_TRUE(opened.messages[0].text.contains(u"took longer than"_s)) << opened.messages[0].text.toStdString();
    EXPECT_LT(opened.milliseconds, 10000);
}

// Drawings in a scratch working folder.
class DrawingFiles : public ::testing::Test {
protected:
    // Drawings are named relative to the working folder. That folder belongs to the whole process,
    // so the old one is kept and put back for the tests that follow.
    void SetUp() override {
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // The format is given explicitly because the tests store a PNG or BMP under a name ending in
    // ".jpg"; left to itself, Qt would choose by the suffix.
    static void save(const char* file, QSize size, const char* format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(QString::fromUtf8(file), format));
    }

    testing_support::ScratchFolder folder;
    QString previous;
};

TEST_F(DrawingFiles, ANamedPipeAsADrawingKeepsTheWindowAnsweringAndThePictureShown) {
    ASSERT_EQ(::mkfifo((folder.path() / "BlindRF1.jpg").c_str(), 0644), 0);
    OpenWindow open;
    // The picture before the fault, compared by its pixels at the end: a drawing that cannot be
    // loaded must leave it in place, and without a message.
    const QImage before = Named<ui::PictureView>(open.window(), "BlindPic").picture().toImage();
    QElapsedTimer timer;
    // Started after the window is open, so only the click and the typed rating are timed.
    timer.start();
    open.click("BLUnit_mm");
    open.type("BLinDPN", u"2"_s);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(Named<ui::PictureView>(open.window(), "BlindPic").picture().toImage(), before);
    EXPECT_TRUE(open.messages().empty());
}

TEST_F(DrawingFiles, OnlyJpegPngAndBmpWithinTheSizeOfADrawingAreShown) {
    // Each picture has a width of its own, 30, 31 and 32, so the check after loading also shows
    // that the previous picture was replaced.
    save("png.jpg", {30, 20}, "PNG");
    save("bmp.jpg", {31, 20}, "BMP");
    save("jpeg.jpg", {32, 20}, "JPG");
    {
        // One bit a pixel, so that it is quick to write.
        QImage huge(5000, 5000, QImage::Format_Mono);
        huge.fill(0);
        ASSERT_TRUE(huge.save(u"huge.jpg"_s, "PNG"));
    }
    {
        QFile svg(u"svg.jpg"_s);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
            "<circle cx=\"10\" cy=\"10\" r=\"5\"/></svg>");
    }
    {
        QFile cut(u"cut.jpg"_s);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        // The bytes open like a JPEG, so a look at the start alone would accept the file, but no
        // picture follows.
        cut.write("\xFF\xD8\xFF\xE0 no more");
    }
    // Whole pictures cut short, which decoders would fill with grey.
    for (const char* format : {"JPG", "PNG", "BMP"}) {
        QImage noise(64, 64, QImage::Format_RGB32);
        for (int i = 0; i < 64 * 64; ++i) {
            // An uneven pattern, so that compression leaves enough data for the cut to fall inside
            // the picture. Pixel 100, at (36, 1), gets 700, 1300 and 2900 modulo 256, that is 188,
            // 20 and 84.
            noise.setPixel(i % 64, i / 64, qRgb(i * 7 % 256, i * 13 % 256, i * 29 % 256));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, format));
        QFile cut(u"cut-%1.jpg"_s.arg(QString::fromUtf8(format)));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        // Keeps the header and the first three quarters, so the size can still be read while the
        // end of the picture is gone.
        cut.write(bytes.left(bytes.size() * 3 / 4));
    }
    QWidget parent;
    ui::PictureView view(&parent);
    for (const auto& [file, width] :
         std::vector<std::pair<const char*, int>>{{"png.jpg", 30}, {"bmp.jpg", 31}, {"jpeg.jpg", 32}}) {
        SCOPED_TRACE(file);
        view.loadPicture(file);
        EXPECT_EQ(view.picture().width(), width);
    }
    for (const char* file :
         {"svg.jpg", "huge.jpg", "cut.jpg", "cut-JPG.jpg", "cut-PNG.jpg", "cut-BMP.jpg", "missing.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(view.loadPicture(file), lookup::ControlError);
        // A refused file throws and leaves the last good picture, jpeg.jpg with its width of 32.
        EXPECT_EQ(view.picture().width(), 32);
    }
}

TEST_F(DrawingFiles, ADrawingIsDecodedOnceAndAgainOnlyWhenItsFileChanges) {
    save("FlangeRF1.jpg", {30, 20}, "JPG");
    QWidget parent;
    ui::PictureView view(&parent);
    view.loadPicture("FlangeRF1.jpg");
    // The cache key identifies the decoded picture: an unchanged key after a second load means
    // that the first one was reused, and a new decoding brings a new key.
    const qint64 first = view.picture().cacheKey();
    view.loadPicture("FlangeRF1.jpg");
    EXPECT_EQ(view.picture().cacheKey(), first);

    // The same name, a new file: written anew, a moment later.
    save("FlangeRF1.jpg", {40, 20}, "JPG");
    QFile rewritten(u"FlangeRF1.jpg"_s);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    // Moves the modification time a second ahead, since both writes may otherwise fall within the
    // resolution of the file system's clock and look like the same file.
    ASSERT_TRUE(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(1), QFileDevice::FileModificationTime));
    view.loadPicture("FlangeRF1.jpg");
    EXPECT_NE(view.picture().cacheKey(), first);
    EXPECT_EQ(view.picture().width(), 40);
}

}  // namespace
}  // namespace ui_testing
