#include "install/ui/DesktopInstaller.h"

#include "platform/DesktopObjects.h"

#include <QFile>
#include <QFileInfo>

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

// A data file shows its icon once its type is registered with that icon: the first data file
// registers the types with the icons just installed next to it.
bool giveDataFileIcon(const platform::DesktopObject &object, const QString &setup) {
  if (platform::setObjectData(object, setup))
    return true;
  QString folder = QFileInfo(object.path).absolutePath() + u'/';
  return platform::registerDataFileTypes(folder + QLatin1String(kGameIcon),
                                         folder + QLatin1String(kTicketIcon)) &&
         platform::setObjectData(object, setup);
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
    return noteIfCreated(platform::applicationEntryPath(object->path), ledger,
                         [&] { return platform::setObjectData(*object, setupText); });
  case platform::ObjectKind::DataFile:
    return giveDataFileIcon(*object, setupText);
  case platform::ObjectKind::Shadow:
    return platform::setObjectData(*object, setupText);
  }
  return false;
}

bool DesktopInstaller::createDesktopLink(const std::string &title, const std::string &setup,
                                         InstallLedger &ledger) {
  const QString link = platform::desktopFolder() + u'/' + qPath(title) + QStringLiteral(".desktop");
  return noteIfCreated(link, ledger, [&] {
    return platform::createObject(QStringLiteral("WPShadow"), qPath(title), qPath(setup),
                                  QStringLiteral("<WP_DESKTOP>"), platform::CreateMode::UpdateIfExists)
        .has_value();
  });
}

} // namespace zeblo::install
