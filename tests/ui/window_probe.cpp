/*
 * Gives the UI tests their hands and eyes: it builds a window on a prepared program folder, sends
 * it mouse, key and menu events, and reads back lists, menus, focus order and the output of other
 * programs. OpenWindow writes the database first, then creates the window and waits until it is
 * active; its other methods look controls up by object name. A step that cannot be carried out
 * mostly throws, which ends the test, while a failed external program is recorded as a test
 * failure and the run goes on.
 */
#include "tests/ui/window_probe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <map>

namespace ui_testing {

// Allows 20 seconds. A program that does not start, runs too long or exits with another code than
// zero is recorded as a failure, and whatever it has written is still returned.
QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.itemText(i);
    }
    return items;
}

// Starts with the widget itself and climbs to the nearest one with a name. A null widget, or a
// line of parents without names, gives an empty string.
QString NamedOwner(const QWidget* widget) {
    while (widget && widget->objectName().isEmpty()) {
        widget = widget->parentWidget();
    }
    return widget ? widget->objectName() : QString();
}

// The focus chain is a ring, so the walk starts at the window and ends on coming back to it. The
// test stands at the end of the loop because the first widget is the window itself. Visibility is
// relative to the page, so a page behind another can be examined.
QStringList FocusChain(QWidget& window, const QWidget& page) {
    QStringList chain;
    QWidget* widget = &window;
    do {
        widget = widget->nextInFocusChain();
        if (page.isAncestorOf(widget) && !widget->objectName().isEmpty() && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(&page) && !chain.contains(widget->objectName())) {
            chain << widget->objectName();
        }
    } while (widget != &window);
    return chain;
}

// A menu may hold up the sending of the event until it closes, so a timer reads and closes it from
// inside the event loop. The stopped timer is the sign of success; with no menu after 500 ms the
// result is an empty list.
QStringList ContextMenuAt(QWidget& widget, QPoint at) {
    QStringList texts;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll.stop();
            for (const QAction* action : menu->actions()) {
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            menu->close();
        }
    });
    poll.start();
    // What the window system makes of a right-click; QTest's mouse events go to the widget itself, past it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &rightClick);
    if (!QTest::qWaitFor([&poll] { return !poll.isActive(); }, 500)) {
        return {};
    }
    return texts;
}

// The working directory belongs to the whole process. The old one is stored before the change, and
// the destructor puts it back.
ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& folder) : previous_(QDir::currentPath()) {
    QDir::setCurrent(QString::fromStdString(folder.string()));
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() { QDir::setCurrent(previous_); }

void DrawingFolder::write(std::initializer_list<const char*> files) {
    for (const char* file : files) {
        QImage image(sizeOf(file), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(QDir(QString::fromStdString(folder_.path().string())).filePath(file), "JPG")) {
            throw std::runtime_error(std::string("cannot write the drawing ") + file);
        }
    }
}

// Each drawing has its own width, so a test can tell from the size which one was loaded. An
// unlisted name makes at() throw.
QSize DrawingFolder::sizeOf(const std::string& file) {
    static const std::map<std::string, QSize> kSizes = {{"FlangeRF1.jpg", {30, 20}},
                                                        {"FlangeRF2.jpg", {40, 20}},
                                                        {"BlindRF1.jpg", {50, 20}},
                                                        {"BlindRF2.jpg", {60, 20}}};
    return kSizes.at(file);
}

OpenWindow::OpenWindow(Database database) {
    switch (database) {
        case Database::Present:
            WriteProgramDatabase(programFolder_);
            break;
        case Database::Shipped:
            WriteShippedProgramDatabase(programFolder_, ShippedForm::Sqlite);
            break;
        case Database::ShippedAsAccess:
            WriteShippedProgramDatabase(programFolder_, ShippedForm::Access);
            break;
        case Database::Missing:
            break;
    }
    // Comes after the database is written, since the window receives the folder's options on
    // construction.
    open();
}

OpenWindow::OpenWindow(const std::string& script) {
    WriteProgramDatabase(programFolder_, script);
    open();
}

void OpenWindow::open() {
    window_ = std::make_unique<wqmain2>(programFolder_.options());
    window_->show();
    window_->activateWindow();
    // Shortcuts need an active window. This throws because constructors call it, where
    // GoogleTest's fatal assertions cannot be used.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        throw std::runtime_error("the window did not become active");
    }
}

void OpenWindow::click(const char* control) {
    QTest::mouseClick(&Named<QAbstractButton>(*window_, control), Qt::LeftButton);
}

// Clicks the tabs from the first on until the page is visible, so the order of the tabs does not
// matter. A page already in front gets no click.
void OpenWindow::showPage(const char* page) {
    auto& tabs = *Named<QWidget>(*window_, "wqmain2page").findChild<QTabBar*>();
    for (int i = 0; i < tabs.count(); ++i) {
        if (Named<QWidget>(*window_, page).isVisible()) {
            return;
        }
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(i).center());
    }
}

void OpenWindow::type(const char* list, const QString& text) {
    auto& combo = Named<QComboBox>(*window_, list);
    combo.setFocus(Qt::OtherFocusReason);
    // Selecting and deleting the old text first makes the typed text replace it. Unlike choose,
    // this also takes text that is not in the list.
    combo.lineEdit()->selectAll();
    QTest::keyClick(&combo, Qt::Key_Delete);
    QTest::keyClicks(&combo, text);
}

void OpenWindow::choose(const char* list, const QString& item) {
    auto& combo = Named<QComboBox>(*window_, list);
    const int index = combo.findText(item);
    if (index < 0) {
        throw std::runtime_error("no item " + item.toStdString() + " in " + list);
    }
    combo.setCurrentIndex(index);
}

// Each item must be in its list when its turn comes, or choose throws and the later lists stay as
// they were.
void OpenWindow::chooseRow(const char* page, const QString& rating, const QString& size, const QString& facing) {
    const std::string prefix(page);
    choose((prefix + "PN").c_str(), rating);
    choose((prefix + "DN").c_str(), size);
    choose((prefix + "FACING").c_str(), facing);
}

// Leaves the window on the Flange page with the PN 20, DN 15, RF row looked up.
void OpenWindow::findFlangeRow() {
    showPage("Flange");
    chooseRow("Flange", "2.0", "15", "RF");
    click("Flangefind");
}

}  // namespace ui_testing
