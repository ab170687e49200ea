#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <functional>
#include <optional>

#include "tests/data/folder_snapshot.h"
#include "tests/support/fixture_database.h"
#include "tests/ui/window_probe.h"
#include "ui/whole_file.h"

using namespace Qt::StringLiterals;

namespace ui_testing {
namespace {

// A file size limit for the whole process while it exists, as a nearly full disk gives: a write past it fails
// with "File too large" instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

// An environment variable set, or unset, while it exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QString>& value)
        : name_(name), previous_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        value ? qputenv(name, value->toUtf8()) : qunsetenv(name);
    }
    ~ScopedVariable() { previous_ ? qputenv(name_, *previous_) : qunsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

void WriteFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
    out.write(bytes);
}

QByteArray Contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A sheet written before, of about the size of a real one.
const QByteArray kOldSheet = QByteArray("%PDF-1.4 the sheet written before\n").repeated(1500);

bool Run(const QString& program, const QStringList& arguments) { return QProcess::execute(program, arguments) == 0; }

// The file can no longer be replaced: append-only where the system lets the test say so (chattr as root),
// else in a folder that cannot be written.
void MakeUnreplaceable(const QString& file) {
    if (!Run(u"chattr"_s, {u"+a"_s, file})) {
        ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), 0555), 0);
    }
}

void MakeReplaceableAgain(const QString& file) {
    Run(u"chattr"_s, {u"-a"_s, file});
    ::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), 0755);
}

struct TargetCase {
    const char* what;
    // Prepares the folder and gives the target a user names.
    std::function<QString(const QDir& folder)> target;
    // What the message says after the file's name; empty where the sheet is written.
    const char* reason;
    bool tooLittleRoom = false;
    // The existing target cannot be replaced (MakeUnreplaceable).
    bool unreplaceable = false;
};

// The sheet written before, as `name` in the folder.
QString OldSheet(const QDir& folder, const char* name = "sheet.pdf") {
    WriteFile(folder.filePath(QString::fromUtf8(name)), kOldSheet);
    return folder.filePath(QString::fromUtf8(name));
}

// A symbolic link `name` in the folder to `pointsTo`.
QString Link(const QDir& folder, const QString& pointsTo, const char* name) {
    QFile::link(pointsTo, folder.filePath(QString::fromUtf8(name)));
    return folder.filePath(QString::fromUtf8(name));
}

const TargetCase kTargets[] = {
    {"a new name", [](const QDir& folder) { return folder.filePath(u"sheet.pdf"_s); }, ""},
    {"an existing sheet", [](const QDir& folder) { return OldSheet(folder); }, ""},
    {"a symbolic link to an existing sheet, whose sheet is replaced",
     [](const QDir& folder) { return Link(folder, QFileInfo(OldSheet(folder, "real.pdf")).fileName(), "link.pdf"); },
     ""},
    {"a new name with too little room", [](const QDir& folder) { return folder.filePath(u"sheet.pdf"_s); },
     "only \\d+ of \\d+ bytes could be written; the disk may be nearly full", true},
    {"an existing sheet with too little room", [](const QDir& folder) { return OldSheet(folder); },
     "only \\d+ of \\d+ bytes could be written; the disk may be nearly full", true},
    {"a named pipe",
     [](const QDir& folder) {
         ::mkfifo(QFile::encodeName(folder.filePath(u"pipe.pdf"_s)).constData(), 0644);
         return folder.filePath(u"pipe.pdf"_s);
     },
     "it is a named pipe, not a file"},
    {"a device", [](const QDir& folder) { return Link(folder, u"/dev/full"_s, "device.pdf"); },
     "it is a device, not a file"},
    {"a dangling symbolic link",
     [](const QDir& folder) {
         // A folder the link points into, which a write through the link would leave a sheet in.
         folder.mkdir(u"elsewhere"_s);
         return Link(folder, folder.filePath(u"elsewhere/missing.pdf"_s), "link.pdf");
     },
     "it is a symbolic link to .*/elsewhere/missing.pdf, which does not exist"},
    {"a symbolic link to itself", [](const QDir& folder) { return Link(folder, u"loop.pdf"_s, "loop.pdf"); },
     "Too many levels of symbolic links"},
    {"an append-only sheet", [](const QDir& folder) { return OldSheet(folder); },
     "Operation not permitted|Permission denied", false, true},
    {"a name of 256 bytes", [](const QDir& folder) { return folder.filePath(QString(252, u'n') + u".pdf"_s); },
     "the name is 256 bytes long; the system takes names of at most 255 bytes"},
    {"a path of more than 4 KB",
     [](const QDir& folder) { return folder.filePath(QString(200, u'd').append(u'/').repeated(21) + u"sheet.pdf"_s); },
     "the path is \\d+ bytes long; the system takes paths of at most 4095 bytes"},
};

void AcceptOrCancel(QDialog& dialog, QLineEdit& fileName, const QString& target) {
    fileName.setText(target);
    dialog.accept();
    if (dialog.isVisible()) {
        dialog.reject();
    }
}

// Names the target in the dialog's file name field, as a user types it, and accepts; a dialog that refuses the
// target stays open, and is then cancelled.
template <class Dialog>
void NameTargetIn(const char* field, const QString& target, const std::function<void()>& run) {
    WhenDialogOpens<Dialog> answer(
        [&](Dialog& dialog) { AcceptOrCancel(dialog, Named<QLineEdit>(dialog, field), target); });
    run();
    EXPECT_TRUE(answer.ran());
}

struct Route {
    const char* what;
    const char* action;
    const char* field;
    void (*nameTarget)(const char* field, const QString& target, const std::function<void()>& run);
};

const Route kRoutes[] = {
    {"export", "exportSheetPdf", "fileNameEdit", &NameTargetIn<QFileDialog>},
    {"print to a file", "printSheet", "filename", &NameTargetIn<QPrintDialog>},
};

QString WholeText(const SeenMessage& message) { return message.details.isEmpty() ? message.text : message.details; }

// Every output is written whole or not at all: a target that cannot take it is refused or left as it was, byte
// for byte, with a message naming the file and the reason, for export and print alike.
TEST(OutputTargets, AreWrittenWholeOrLeftAsTheyWereWithAMessage) {
    for (const Route& route : kRoutes) {
        for (const TargetCase& row : kTargets) {
            SCOPED_TRACE(std::string(route.what) + " to " + row.what);
            const testing_support::ScratchFolder scratch;
            const QDir folder(QString::fromStdString(scratch.path().string()));
            const QString target = row.target(folder);
            if (row.unreplaceable) {
                MakeUnreplaceable(target);
            }
            const bool linked = QFileInfo(target).isSymLink();
            const auto before = testing_support::FolderSnapshot(scratch.path());

            OpenWindow open;
            open.findFlangeRow();
            route.nameTarget(route.field, target, [&] {
                std::optional<FileSizeLimit> limit;
                if (row.tooLittleRoom) {
                    limit.emplace(16 * 1024);
                }
                Named<QAction>(open.window(), route.action).trigger();
            });
            if (row.unreplaceable) {
                MakeReplaceableAgain(target);
            }

            std::vector<QString> problems;
            for (const SeenMessage& message : open.messages()) {
                if (message.text.startsWith(u"无法写入 Cannot write"_s)) {
                    problems.push_back(WholeText(message));
                }
            }
            if (*row.reason == '\0') {
                EXPECT_TRUE(problems.empty()) << problems.front().toStdString();
                const QByteArray written = Contents(target);
                EXPECT_TRUE(written.startsWith("%PDF-1.") && written.trimmed().endsWith("%%EOF"));
                EXPECT_EQ(QFileInfo(target).isSymLink(), linked);
                // Nothing beside the sheet: no temporary file is left behind.
                QStringList names = {QFileInfo(target).fileName()};
                for (const auto& [name, state] : before) {
                    names << QString::fromStdString(name);
                }
                names.removeDuplicates();
                names.sort();
                EXPECT_EQ(
                    folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
                    names);
                continue;
            }
            ASSERT_EQ(problems.size(), 1u);
            const QRegularExpression expected(u"^无法写入 Cannot write %1:\n(%2)"_s.arg(
                QRegularExpression::escape(target), QString::fromUtf8(row.reason)));
            EXPECT_TRUE(expected.match(problems.front()).hasMatch()) << problems.front().toStdString();
            EXPECT_EQ(testing_support::FolderSnapshot(scratch.path()), before);
        }
    }
}

TEST(OutputTargets, AFullDiskIsNamedAsSuch) {
    QFile full(u"/dev/full"_s);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    EXPECT_EQ(ui::WriteAll(full, kOldSheet), u"the disk is full (No space left on device)"_s);
}

// Where HOME is unset or names no folder, the sheet is proposed in a folder that exists, and no folder is made up
// for the remembered settings.
TEST(ExportSheetPdf, ProposesTheSheetInAFolderThatExists) {
    const testing_support::ScratchFolder scratch;
    const QDir folder(QString::fromStdString(scratch.path().string()));
    ASSERT_TRUE(folder.mkpath(u"home"_s) && folder.mkpath(u"with-documents/Documents"_s));
    // No configuration folder of its own: the documents folder is Documents in the home folder.
    const ScopedVariable configHome("XDG_CONFIG_HOME", std::nullopt);
    const struct {
        const char* what;
        std::optional<QString> home;
        QString proposedFolder;
    } cases[] = {
        {"HOME unset", std::nullopt, QDir::tempPath()},
        {"HOME naming no folder", folder.filePath(u"missing"_s), QDir::tempPath()},
        {"a home without Documents", folder.filePath(u"home"_s), folder.filePath(u"home"_s)},
        {"a home with Documents", folder.filePath(u"with-documents"_s), folder.filePath(u"with-documents/Documents"_s)},
    };
    OpenWindow open;
    open.findFlangeRow();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const ScopedVariable home("HOME", row.home);
        QString proposed;
        WhenDialogOpens<QFileDialog> answer([&](QFileDialog& dialog) {
            proposed = dialog.selectedFiles().value(0);
            dialog.reject();
        });
        Named<QAction>(open.window(), "exportSheetPdf").trigger();
        EXPECT_EQ(proposed, QDir(row.proposedFolder).filePath(u"HG20615-WN-Class150-NPS1_2-RF.pdf"_s));
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"missing"_s)));
    EXPECT_FALSE(QFileInfo::exists(u"/.config/hgflange"_s));
}

// Holds a named pipe open for writing, so that a reader's open succeeds and its read blocks for ever.
class PipeWithWriter {
public:
    explicit PipeWithWriter(const QString& file) {
        ::mkfifo(QFile::encodeName(file).constData(), 0644);
        fd_ = ::open(QFile::encodeName(file).constData(), O_RDWR | O_NONBLOCK);
    }
    ~PipeWithWriter() { ::close(fd_); }
    PipeWithWriter(const PipeWithWriter&) = delete;
    PipeWithWriter& operator=(const PipeWithWriter&) = delete;

private:
    int fd_;
};

// Qt's file dialog history, its last folder and shortcuts pointing at a folder whose files block a reader: the
// export dialog opens on the proposed folder at once (a dialog that read a file for its icon would never close),
// leaves the user's QtProject.conf as it was, and keeps nothing but the program's own settings, among them the
// title block, which the next dialog shows again.
TEST(ExportSheetPdf, OpensOnTheProposedFolderWhateverQtsHistorySaysAndRemembersTheTitleBlock) {
    const testing_support::ScratchFolder scratch;
    const QDir folder(QString::fromStdString(scratch.path().string()));
    ASSERT_TRUE(folder.mkpath(u"home/Documents"_s) && folder.mkpath(u"blocking"_s) && folder.mkpath(u"config/hgflange"_s));
    const PipeWithWriter blockingPipe(folder.filePath(u"blocking/pipe"_s));
    const PipeWithWriter proposedPipe(folder.filePath(u"home/Documents/pipe"_s));
    const QByteArray history =
        u"[FileDialog]\nhistory=file://%1\nlastVisited=file://%1\nshortcuts=file://%1, file://%1/pipe\n"
        u"qtVersion=6.4.2\nviewMode=Detail\n"_s.arg(folder.filePath(u"blocking"_s))
            .toUtf8();
    WriteFile(folder.filePath(u"config/QtProject.conf"_s), history);
    WriteFile(folder.filePath(u"config/hgflange/QtProject.conf"_s), history);
    const ScopedVariable configHome("XDG_CONFIG_HOME", folder.filePath(u"config"_s));
    const ScopedVariable home("HOME", folder.filePath(u"home"_s));

    OpenWindow open;
    open.findFlangeRow();
    const QString target = folder.filePath(u"home/sheet.pdf"_s);
    QString shownFolder;
    QStringList shownHistory;
    WhenDialogOpens<QFileDialog> first([&](QFileDialog& dialog) {
        shownFolder = dialog.directory().path();
        shownHistory = dialog.history();
        Named<QLineEdit>(dialog, "titleProject").setText(u"Cooling water loop"_s);
        Named<QLineEdit>(dialog, "titleMaterial").setText(u"16Mn"_s);
        Named<QLineEdit>(dialog, "fileNameEdit").setText(target);
        static_cast<QDialog&>(dialog).accept();
    });
    Named<QAction>(open.window(), "exportSheetPdf").trigger();
    ASSERT_TRUE(first.ran());
    EXPECT_EQ(shownFolder, folder.filePath(u"home/Documents"_s));
    EXPECT_FALSE(shownHistory.join(u' ').contains(u"blocking"_s)) << shownHistory.join(u' ').toStdString();
    const QString sheet = OutputOf(u"pdftotext"_s, {u"-layout"_s, target, u"-"_s});
    EXPECT_TRUE(sheet.contains(u"Cooling water loop"_s) && sheet.contains(u"16Mn"_s)) << sheet.toStdString();
    EXPECT_EQ(Contents(folder.filePath(u"config/QtProject.conf"_s)), history);
    EXPECT_EQ(QDir(folder.filePath(u"config/hgflange"_s)).entryList(QDir::Files), QStringList{u"hgflange.conf"_s});

    QString project;
    QString material;
    WhenDialogOpens<QFileDialog> second([&](QFileDialog& dialog) {
        project = Named<QLineEdit>(dialog, "titleProject").text();
        material = Named<QLineEdit>(dialog, "titleMaterial").text();
        dialog.reject();
    });
    Named<QAction>(open.window(), "exportSheetPdf").trigger();
    ASSERT_TRUE(second.ran());
    EXPECT_EQ(project, u"Cooling water loop"_s);
    EXPECT_EQ(material, u"16Mn"_s);
    EXPECT_TRUE(open.messages().empty());
}

// Printed to a file, the sheet carries the title block entered in the print dialog.
TEST(PrintSheet, ToAFileCarriesTheTitleBlockOfThePrintDialog) {
    const testing_support::ScratchFolder scratch;
    const QDir folder(QString::fromStdString(scratch.path().string()));
    const QString target = folder.filePath(u"printed.pdf"_s);
    // The fields are remembered in a configuration folder of the test's own, so no other test's sheet shows them.
    const ScopedVariable configHome("XDG_CONFIG_HOME", folder.path());
    OpenWindow open;
    open.findFlangeRow();
    WhenDialogOpens<QPrintDialog> print([&](QPrintDialog& dialog) {
        Named<QLineEdit>(dialog, "titleDocumentNumber").setText(u"P-4711-DS-02"_s);
        Named<QLineEdit>(dialog, "titleItem").setText(u"FV-101"_s);
        AcceptOrCancel(dialog, Named<QLineEdit>(dialog, "filename"), target);
    });
    Named<QAction>(open.window(), "printSheet").trigger();
    ASSERT_TRUE(print.ran());
    EXPECT_TRUE(open.messages().empty());
    const QString sheet = OutputOf(u"pdftotext"_s, {u"-layout"_s, target, u"-"_s});
    EXPECT_TRUE(sheet.contains(u"P-4711-DS-02"_s) && sheet.contains(u"FV-101"_s)) << sheet.toStdString();
}

// The preview shows the one page of the sheet, and its Print goes through the program's print dialog, which shows
// the title block's fields in front and browses for its output file in the program's own save dialog.
TEST(PrintPreview, ShowsTheSheetAndPrintsThroughThePrintDialog) {
    OpenWindow open;
    open.findFlangeRow();
    int pages = 0;
    WhenDialogOpens<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
        pages = Named<QPrintPreviewWidget>(dialog, "").pageCount();
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->text() == u"Print"_s) {
                action->trigger();
            }
        }
    });
    bool titleBlockShown = false;
    QString browsedIn;
    WhenDialogOpens<QPrintDialog> print([&](QPrintDialog& dialog) {
        titleBlockShown = Named<QLineEdit>(dialog, "titleProject").isVisible();
        WhenDialogOpens<QFileDialog> browse([&](QFileDialog& save) {
            browsedIn = save.windowTitle();
            save.reject();
        });
        Named<QAbstractButton>(dialog, "fileBrowser").click();
        dialog.reject();
    });
    QTest::keyClick(&open.window(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(preview.ran());
    EXPECT_EQ(pages, 1);
    ASSERT_TRUE(print.ran());
    EXPECT_TRUE(titleBlockShown);
    EXPECT_EQ(browsedIn, u"打印到文件 Print to file"_s);
}

}  // namespace
}  // namespace ui_testing
