// Desktop objects on a freedesktop desktop, in place of the shell objects the program and the
// installer create:
//   folder ("WPFolder")        a directory; its title and icon in its ".directory" file
//   program ("WPProgramFile")  the program file plus an application entry
//                              $XDG_DATA_HOME/applications/zeblo-<name>.desktop
//   shadow ("WPShadow")        a link entry "<title>.desktop" in the desktop folder (location
//                              "<WP_DESKTOP>") or in the location given
//   data file ("WPDataFile")   the file itself; its icon comes from its MIME type, which
//                              registerDataFileTypes puts into $XDG_DATA_HOME/mime
// Setup texts are "KEY=value;KEY=value" as the callers write them: TITLE, ICONFILE, SHADOWID.
// Everything honours XDG_DATA_HOME, XDG_CONFIG_HOME and HOME.
#pragma once

#include <QString>
#include <map>
#include <optional>

namespace zeblo::platform {

enum class ObjectKind { Folder, ProgramFile, Shadow, DataFile };

// The handle of an object: what it is and the path of its file or folder.
struct DesktopObject {
  ObjectKind kind = ObjectKind::DataFile;
  QString path;
  bool operator==(const DesktopObject &) const = default;
};

enum class CreateMode { FailIfExists, UpdateIfExists, ReplaceIfExists };

// The freedesktop folders in use.
QString dataHome();
QString desktopFolder(); // XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop
QString applicationsFolder();
// The application entry of a program object.
QString applicationEntryPath(const QString &program);

std::map<QString, QString> parseSetup(const QString &setup);
std::optional<ObjectKind> objectKindOf(const QString &className);

// The object of an existing file or folder; nullopt when there is none.
std::optional<DesktopObject> queryObject(const QString &path);
// Creates (or, by mode, updates) an object of the class with title and setup in location
// (a folder path or "<WP_DESKTOP>"); nullopt on failure.
std::optional<DesktopObject> createObject(const QString &className, const QString &title,
                                          const QString &setup, const QString &location, CreateMode mode);
// Applies setup (title, icon, shadowed path) to the object; false when it cannot be applied. For a
// data file it succeeds when the file's type is registered with an icon.
bool setObjectData(const DesktopObject &object, const QString &setup);
// Sets keys of a program object's application entry (its name, icon, categories, MIME types...);
// its Type and Exec stay the program's. False when the program has no entry or it cannot be written.
bool setApplicationEntryKeys(const QString &program, const std::map<QString, QString> &keys);
// The keys of the "[Desktop Entry]" group of a desktop entry file, their escapes undone.
std::map<QString, QString> parseDesktopEntry(const QByteArray &text);
// One argument of an Exec key: quoted, with '"', '`', '$' and '\' escaped and '%' doubled (the
// value before the file's own escaping of backslashes).
QString execArgument(const QString &argument);

// Makes the application entry (a file name such as "zeblo-pmzeblo.desktop") the default
// application for the MIME type, in $XDG_CONFIG_HOME/mimeapps.list.
bool setDefaultApplication(const QString &mimeType, const QString &entryName);
QString mimeAppsListPath();

// Removes the object: a folder with everything in it, a file, a shadow's link entry.
bool destroyObject(const DesktopObject &object);

// Registers the MIME types of game files (*.ZEB, *.zeb, signature at offset 141) and ticket files
// (*.PLA, *.pla, signature at offset 549) with copies of the given icons in the user's icon
// theme, and refreshes the MIME database (refreshMimeDatabase).
bool registerDataFileTypes(const QString &gameIcon, const QString &ticketIcon);
// Rebuilds the MIME database of $XDG_DATA_HOME/mime from its packages, when the tool is there and
// the folder has packages; returns when it is done.
void refreshMimeDatabase();
// The registered MIME type of a data file by its name or signature ("" when not ours or not
// registered).
QString registeredTypeOf(const QString &path);

} // namespace zeblo::platform
