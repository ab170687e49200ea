#pragma once

#include <QApplication>
#include <QComboBox>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/support/fixture_database.h"
#include "tests/ui/message_answerer.h"
#include "tests/ui/program_database.h"
#include "ui/wqmain2.h"

// Texts as gtest prints them in a failure.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ui_testing {

// The window's control of that name and kind; throws, failing the test, when there is none.
template <class Widget>
Widget& Named(const QWidget& window, const char* name) {
    auto* found = window.findChild<Widget*>(QString::fromUtf8(name));
    if (!found) {
        throw std::runtime_error(std::string("no control ") + name + " of the expected kind");
    }
    return *found;
}

QStringList Items(const QComboBox& list);

// What a program prints on its standard output; a failure of the test when it fails or takes over 20 s.
QString OutputOf(const QString& program, const QStringList& arguments);

// The nearest widget at or above this one that carries a name, as the layout names controls.
QString NamedOwner(const QWidget* widget);

// The named controls of a page that take the focus by Tab, in the window's focus chain, as the Tab key walks them.
QStringList FocusChain(QWidget& window, const QWidget& page);

// Makes the folder the process's current working directory, where the window reads its drawings, for as long
// as it lives.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& folder);
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    QString previous_;
};

// A scratch working directory for the window while it exists, where the facing drawings are looked up. Each
// drawing written there is a plain picture of its own size, so the size of a page's picture tells which it is.
class DrawingFolder {
public:
    void write(std::initializer_list<const char*> files);
    static QSize sizeOf(const std::string& file);

private:
    testing_support::ScratchFolder folder_;
    ScopedWorkingDirectory inFolder_{folder_.path()};
};

// Runs `act` once on the first modal dialog of that kind that opens while the event loop runs, such as a file
// dialog that an action opens; gives up after a few seconds. True once it ran.
template <class Dialog>
class WhenDialogOpens {
public:
    explicit WhenDialogOpens(std::function<void(Dialog&)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                timer_.stop();
                ran_ = true;
                act_(*dialog);
            }
        });
        timer_.start();
    }
    bool ran() const { return ran_; }

private:
    std::function<void(Dialog&)> act_;
    QTimer timer_;
    bool ran_ = false;
};

// The texts of the context menu that a right-click at `at` on the widget opens, separators as "-"; the menu is
// closed again. Empty when none opens.
QStringList ContextMenuAt(QWidget& widget, QPoint at);

// The program's window as it is when it opens: the database written (or not) into a program folder of its own,
// message boxes answered, the window shown and active.
class OpenWindow {
public:
    // The small fixture table, the shipped table as the program's own database or as an Access file, or none.
    enum class Database { Present, Shipped, ShippedAsAccess, Missing };
    explicit OpenWindow(Database database = Database::Present);
    // A table of the test's own: a SQL script that makes it.
    explicit OpenWindow(const std::string& script);

    wqmain2& window() { return *window_; }
    const ScratchProgramFolder& programFolder() const { return programFolder_; }
    const std::vector<SeenMessage>& messages() const { return answerer_.seen(); }

    // Does what the user does, through mouse and keyboard events.
    void click(const char* control);
    void showPage(const char* page);
    void type(const char* list, const QString& text);
    // Chooses the list's item as a pick from its drop-down list does.
    void choose(const char* list, const QString& item);
    // Chooses a rating, a size and a facing on a page, "Flange" or "BLinD" as its lists' names begin.
    void chooseRow(const char* page, const QString& rating, const QString& size, const QString& facing);

    // Finds the flange page's row PN 2.0, DN 15, RF of the fixture table through the page's own controls.
    void findFlangeRow();

private:
    void open();

    ScratchProgramFolder programFolder_;
    MessageAnswerer answerer_;
    std::unique_ptr<wqmain2> window_;
};

}  // namespace ui_testing
