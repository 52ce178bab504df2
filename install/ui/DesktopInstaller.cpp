#include "install/ui/DesktopInstaller.h"

#include "platform/DesktopObjects.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace zeblo::install {

namespace {

QString qPath(const std::string &path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string bytesOf(const QString &path) { return QFile::encodeName(path).toStdString(); }

// Runs make and notes file in the ledger when make created it.
template <typename Make> bool noteIfCreated(const QString &file, InstallLedger &ledger, Make make) {
  bool existed = QFileInfo::exists(file);
  bool made = make();
  if (!existed && QFileInfo::exists(file))
    ledger.noteFile(bytesOf(file));
  return made;
}

QString folderEntry(const QString &folder) { return folder + QStringLiteral("/.directory"); }

// Every file and folder under the folders, for seeing what a step added.
std::set<QString> entriesUnder(const QStringList &folders) {
  std::set<QString> entries;
  for (const QString &folder : folders)
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();)
      entries.insert(it.next());
  return entries;
}

// Notes in the ledger what appeared under the folders since before, parents before children.
void noteAdded(const QStringList &folders, const std::set<QString> &before, InstallLedger &ledger) {
  for (const QString &entry : entriesUnder(folders)) { // sorted: a folder before what it holds
    if (before.count(entry))
      continue;
    if (QFileInfo(entry).isDir())
      ledger.noteFolder(bytesOf(entry));
    else
      ledger.noteFile(bytesOf(entry));
  }
}

// Registers the game and ticket types with the icons installed in folder. What this adds under
// the MIME and icon folders (the package, the icons, a new MIME database) is noted; Cancel then
// rebuilds the database from the packages that stay.
bool registerTypes(const QString &folder, InstallLedger &ledger) {
  const QString data = platform::dataHome();
  const QStringList folders{data + QStringLiteral("/mime"), data + QStringLiteral("/icons")};
  ledger.noteUndo([] { platform::refreshMimeDatabase(); });
  ledger.noteMissingFolders(bytesOf(data));
  for (const QString &created : folders)
    if (!QFileInfo::exists(created))
      ledger.noteFolder(bytesOf(created));
  const std::set<QString> before = entriesUnder(folders);
  bool registered =
      platform::registerDataFileTypes(folder + QLatin1String(kGameIcon), folder + QLatin1String(kTicketIcon));
  noteAdded(folders, before, ledger);
  return registered;
}

// A data file shows its icon once its type is registered with that icon: the first data file
// registers the types with the icons just installed next to it.
bool giveDataFileIcon(const platform::DesktopObject &object, const QString &setup, InstallLedger &ledger) {
  if (platform::setObjectData(object, setup))
    return true;
  return registerTypes(QFileInfo(object.path).absolutePath() + u'/', ledger) &&
         platform::setObjectData(object, setup);
}

// The menu entry of the package, whose name, categories, MIME types and other keys the entry of
// a user's copy takes over; the copy's own program path and icon replace the package's.
std::map<QString, QString> packageEntryKeys() {
  QFile model(QStringLiteral(":/install/org.zeblo.Zeblo.desktop"));
  std::map<QString, QString> keys = model.open(QIODevice::ReadOnly)
                                        ? platform::parseDesktopEntry(model.readAll())
                                        : std::map<QString, QString>{};
  keys.erase(QStringLiteral("Icon"));
  return keys;
}

// The copy's program opens the game and ticket files by default; a list that was there before
// gets its old contents back on Cancel.
bool makeDefaultHandler(const QString &entryPath, InstallLedger &ledger) {
  const QString list = platform::mimeAppsListPath();
  ledger.noteMissingFolders(bytesOf(QFileInfo(list).absolutePath()));
  QFile existing(list);
  if (existing.open(QIODevice::ReadOnly)) {
    QByteArray before = existing.readAll();
    ledger.noteUndo([list, before] {
      QFile restored(list);
      if (restored.open(QIODevice::WriteOnly | QIODevice::Truncate))
        restored.write(before);
    });
  }
  return noteIfCreated(list, ledger, [&] {
    const QString name = QFileInfo(entryPath).fileName();
    const QStringList types = packageEntryKeys()[QStringLiteral("MimeType")].split(u';', Qt::SkipEmptyParts);
    return !types.isEmpty() && std::all_of(types.begin(), types.end(), [&](const QString &type) {
      return platform::setDefaultApplication(type, name);
    });
  });
}

// The program's menu entry: the package's entry with the copy's paths, its program the default
// application of the file types.
bool makeProgramEntry(const platform::DesktopObject &program, const QString &setup, InstallLedger &ledger) {
  const QString entryPath = platform::applicationEntryPath(program.path);
  ledger.noteMissingFolders(bytesOf(platform::applicationsFolder()));
  return noteIfCreated(entryPath, ledger,
                       [&] {
                         return platform::setObjectData(program, setup) &&
                                platform::setApplicationEntryKeys(program.path, packageEntryKeys());
                       }) &&
         makeDefaultHandler(entryPath, ledger);
}

} // namespace

bool DesktopInstaller::createFolder(const InstallTarget &target, const std::string &setup,
                                    InstallLedger &ledger) {
  ledger.noteMissingFolders(target.folderPath);
  const QString folder = qPath(target.folderPath);
  return noteIfCreated(folderEntry(folder), ledger, [&] {
    return platform::createObject(QStringLiteral("WPFolder"), qPath(target.folderName), qPath(setup),
                                  qPath(target.parentPath), platform::CreateMode::UpdateIfExists)
        .has_value();
  });
}

bool DesktopInstaller::makeObject(const InstallEntry &entry, const std::string &path,
                                  const std::string &setup, const std::string &location,
                                  InstallLedger &ledger) {
  const QString file = qPath(path);
  const QString setupText = qPath(setup);
  if (entry.isFolder()) {
    if (!QFileInfo::exists(file))
      ledger.noteFolder(path);
    return noteIfCreated(folderEntry(file), ledger, [&] {
      std::optional<platform::DesktopObject> folder = platform::queryObject(file);
      if (!folder)
        folder = platform::createObject(QString::fromStdString(entry.className),
                                        QString::fromStdString(entry.name), setupText, qPath(location),
                                        platform::CreateMode::UpdateIfExists);
      return folder && platform::setObjectData(*folder, setupText);
    });
  }
  std::optional<platform::DesktopObject> object = platform::queryObject(file);
  if (!object)
    object =
        platform::createObject(QString::fromStdString(entry.className), QString::fromStdString(entry.name),
                               setupText, qPath(location), platform::CreateMode::UpdateIfExists);
  if (!object)
    return false;
  // An installed file is the object of the entry's class, whatever its permissions say.
  object->kind = platform::objectKindOf(QString::fromStdString(entry.className)).value_or(object->kind);
  switch (object->kind) {
  case platform::ObjectKind::Folder:
    return platform::setObjectData(*object, setupText);
  case platform::ObjectKind::ProgramFile:
    return makeProgramEntry(*object, setupText, ledger);
  case platform::ObjectKind::DataFile:
    return giveDataFileIcon(*object, setupText, ledger);
  case platform::ObjectKind::Shadow:
    return platform::setObjectData(*object, setupText);
  }
  return false;
}

bool DesktopInstaller::createDesktopLink(const std::string &title, const std::string &setup,
                                         InstallLedger &ledger) {
  const QString link = platform::desktopFolder() + u'/' + qPath(title) + QStringLiteral(".desktop");
  ledger.noteMissingFolders(bytesOf(platform::desktopFolder()));
  return noteIfCreated(link, ledger, [&] {
    return platform::createObject(QStringLiteral("WPShadow"), qPath(title), qPath(setup),
                                  QStringLiteral("<WP_DESKTOP>"), platform::CreateMode::UpdateIfExists)
        .has_value();
  });
}

} // namespace zeblo::install
