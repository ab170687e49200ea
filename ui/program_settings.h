#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace ui {

// The folder of the program's remembered settings: hgflange in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), or hgflange-settings in the temporary folder where that does not exist.
QString SettingsFolder();

// The program's remembered settings, in hgflange.conf of SettingsFolder(). Every user-scope QSettings of the
// process lives in that folder from then on, Qt's own included.
std::unique_ptr<QSettings> RememberedSettings();

// Keeps Qt's file dialog from reopening a folder of an earlier run: while it exists, the state that dialog
// reads and writes (its history, last folder, shortcuts and view) is kept in SettingsFolder() instead of the
// user's QtProject.conf, and it is cleared before a dialog opens and once the dialogs are gone.
class FileDialogStateCleared {
public:
    FileDialogStateCleared();
    ~FileDialogStateCleared();
    FileDialogStateCleared(const FileDialogStateCleared&) = delete;
    FileDialogStateCleared& operator=(const FileDialogStateCleared&) = delete;
};

}  // namespace ui
