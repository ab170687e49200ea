#include "ui/program_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ui {

namespace {

// The organisation under which Qt's file dialog keeps its state.
constexpr char kQtOwnSettings[] = "QtProject";

void KeepUserSettingsInProgramFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsFolder());
}

void RemoveQtOwnSettings() {
    KeepUserSettingsInProgramFolder();
    QFile::remove(QSettings(QSettings::UserScope, QString::fromLatin1(kQtOwnSettings)).fileName());
}

}  // namespace

QString SettingsFolder() {
    // A configuration folder that does not exist (HOME unset or naming no folder) is not made up on the way.
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const bool usable = QDir::isAbsolutePath(configuration) && QFileInfo(configuration).isDir();
    return QDir(usable ? configuration : QDir::tempPath()).filePath(usable ? "hgflange" : "hgflange-settings");
}

std::unique_ptr<QSettings> RememberedSettings() {
    KeepUserSettingsInProgramFolder();
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("hgflange"));
}

FileDialogStateCleared::FileDialogStateCleared() { RemoveQtOwnSettings(); }

FileDialogStateCleared::~FileDialogStateCleared() { RemoveQtOwnSettings(); }

}  // namespace ui
