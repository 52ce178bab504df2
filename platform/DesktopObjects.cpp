/*
 * Maps folders, programs, shadows and data files onto the Linux desktop's own files. Folders and
 * programs keep title and icon in a desktop entry beside or apart from them, while a shadow is
 * itself such an entry. createObject() makes the object and passes its setup text to
 * setObjectData(), which merges it into the entry that is already there. Data files take their
 * icon from a registered type, so registerDataFileTypes() must have run before an icon can be
 * applied to one. Paths follow HOME and the XDG variables, read at each call.
 */
#include "platform/DesktopObjects.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace zeblo::platform {

namespace {

const QString kGameType = QStringLiteral("application/x-zeblo-game");
const QString kTicketType = QStringLiteral("application/x-zeblo-tickets");
// Stands for the user's desktop folder; locationFolder() takes any other location as a path.
const QString kDesktopLocation = QStringLiteral("<WP_DESKTOP>");

QString home() {
  QString value = qEnvironmentVariable("HOME");
  return value.isEmpty() ? QDir::homePath() : value;
}

QString configHome() {
  QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
  return value.isEmpty() ? home() + QStringLiteral("/.config") : value;
}

// Icon themes name a type's icon with a dash for the slash: application/x-zeblo-game becomes
// application-x-zeblo-game.
QString iconName(const QString &type) { return QString(type).replace(u'/', u'-'); }

// Besides describing the types, this file's presence is what registeredTypeOf() takes as proof of
// registration.
QString mimePackage() { return dataHome() + QStringLiteral("/mime/packages/zeblo.xml"); }
QString iconFolder() { return dataHome() + QStringLiteral("/icons/hicolor/scalable/mimetypes"); }

// A value as a desktop entry file writes it: backslashes, line breaks, tabs and returns escaped.
QString entryValue(const QString &value) {
  QString result;
  for (QChar c : value) {
    switch (c.unicode()) {
    case u'\\':
      result += QStringLiteral("\\\\");
      break;
    case u'\n':
      result += QStringLiteral("\\n");
      break;
    case u'\t':
      result += QStringLiteral("\\t");
      break;
    case u'\r':
      result += QStringLiteral("\\r");
      break;
    default:
      result += c;
    }
  }
  return result;
}

// The value a desktop entry file's text stands for: the escapes of entryValue undone.
QString unescapedValue(const QString &text) {
  QString result;
  for (qsizetype at = 0; at < text.size(); ++at) {
    // A lone backslash at the very end has nothing to escape and is kept as it is.
    if (text[at] != u'\\' || at + 1 == text.size()) {
      result += text[at];
      continue;
    }
    switch (text[++at].unicode()) {
    case u's':
      result += u' ';
      break;
    case u'n':
      result += u'\n';
      break;
    case u't':
      result += u'\t';
      break;
    case u'r':
      result += u'\r';
      break;
    // Covers the doubled backslash, which gives one. An unknown escape loses its backslash and
    // keeps its character.
    default:
      result += text[at];
    }
  }
  return result;
}

bool writeText(const QString &path, const QString &text) {
  // The folder is made first because the atomic write puts its temporary file there.
  return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFileAtomically(path, text.toUtf8()).ok;
}

// Reads the keys of a desktop entry file.
std::map<QString, QString> readEntry(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return parseDesktopEntry(file.readAll());
}

// Writes the main group alone, with keys in sorted order; comments and other groups of an earlier
// file are not carried over.
bool writeEntry(const QString &path, const std::map<QString, QString> &keys) {
  QString text = QStringLiteral("[Desktop Entry]\n");
  for (const auto &[key, value] : keys)
    text += key + u'=' + entryValue(value) + u'\n';
  return writeText(path, text);
}

QString folderEntryPath(const QString &folder) { return folder + QStringLiteral("/.directory"); }

// Applies TITLE and ICONFILE (and for shadows SHADOWID) to a desktop entry file.
bool updateEntry(const QString &entryPath, const std::map<QString, QString> &base,
                 const std::map<QString, QString> &setup) {
  // Existing keys survive unless base or the setup names them, and the setup is applied last. A
  // missing file reads as no keys, so the same path also creates the entry.
  std::map<QString, QString> keys = readEntry(entryPath);
  for (const auto &[key, value] : base)
    keys[key] = value;
  if (auto title = setup.find(QStringLiteral("TITLE")); title != setup.end())
    keys[QStringLiteral("Name")] = title->second;
  if (auto icon = setup.find(QStringLiteral("ICONFILE")); icon != setup.end())
    keys[QStringLiteral("Icon")] = icon->second;
  if (auto target = setup.find(QStringLiteral("SHADOWID")); target != setup.end())
    keys[QStringLiteral("URL")] = QUrl::fromLocalFile(target->second).toString();
  return writeEntry(entryPath, keys);
}

QString locationFolder(const QString &location) {
  return location == kDesktopLocation ? desktopFolder() : location;
}

QString mimeAppsList() { return configHome() + QStringLiteral("/mimeapps.list"); }

} // namespace

// Keys outside the main group are ignored, and a repeated key keeps its last value. The split is
// at the first '=', so "Name=a=b" gives Name the value "a=b".
std::map<QString, QString> parseDesktopEntry(const QByteArray &text) {
  std::map<QString, QString> keys;
  bool inMainGroup = false;
  for (QByteArray line : text.split('\n')) {
    line = line.trimmed();
    if (line.startsWith('[')) {
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    qsizetype equals = line.indexOf('=');
    if (inMainGroup && equals > 0 && !line.startsWith('#'))
      keys[QString::fromUtf8(line.left(equals)).trimmed()] =
          unescapedValue(QString::fromUtf8(line.mid(equals + 1)));
  }
  return keys;
}

// Quotes one argument of an Exec line. The path /a$b%c becomes "/a\$b%%c"; writeEntry() then
// doubles the backslash again, as the value is escaped once as an argument and once as entry text.
QString execArgument(const QString &argument) {
  QString quoted = QStringLiteral("\"");
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      quoted += u'\\';
    quoted += c;
  }
  quoted += u'"';
  // A literal '%' is written twice, so that it is no field code.
  return quoted.replace(u'%', QStringLiteral("%%"));
}

QString dataHome() {
  QString value = qEnvironmentVariable("XDG_DATA_HOME");
  return value.isEmpty() ? home() + QStringLiteral("/.local/share") : value;
}

QString desktopFolder() {
  QFile dirs(configHome() + QStringLiteral("/user-dirs.dirs"));
  if (dirs.open(QIODevice::ReadOnly)) {
    static const QRegularExpression line(QStringLiteral("^XDG_DESKTOP_DIR=\"(.*)\"\\s*$"),
                                         QRegularExpression::MultilineOption);
    QRegularExpressionMatch match = line.match(QString::fromUtf8(dirs.readAll()));
    if (match.hasMatch()) {
      QString path = match.captured(1);
      path.replace(QStringLiteral("$HOME"), home());
      // A relative path is not accepted, and a value equal to the home directory counts as having
      // no desktop folder; both fall through to the default below.
      if (path.startsWith(u'/') && path != home())
        return path;
    }
  }
  return home() + QStringLiteral("/Desktop");
}

QString applicationsFolder() { return dataHome() + QStringLiteral("/applications"); }

// Built from the lower-cased file name alone: /opt/game/PLAY gives zeblo-play.desktop. Programs of
// the same name in different folders therefore share one entry.
QString applicationEntryPath(const QString &program) {
  return applicationsFolder() + QStringLiteral("/zeblo-") + QFileInfo(program).fileName().toLower() +
         QStringLiteral(".desktop");
}

// Reads "KEY=value;KEY=value" text. Keys are trimmed and upper-cased, values are kept as written,
// and a later duplicate wins, which createObject() relies on. A value cannot hold a semicolon.
std::map<QString, QString> parseSetup(const QString &setup) {
  std::map<QString, QString> result;
  for (const QString &part : setup.split(u';', Qt::SkipEmptyParts)) {
    qsizetype equals = part.indexOf(u'=');
    if (equals > 0)
      result[part.left(equals).trimmed().toUpper()] = part.mid(equals + 1);
  }
  return result;
}

std::optional<ObjectKind> objectKindOf(const QString &className) {
  if (className == QLatin1String("WPFolder"))
    return ObjectKind::Folder;
  if (className == QLatin1String("WPProgramFile"))
    return ObjectKind::ProgramFile;
  if (className == QLatin1String("WPShadow"))
    return ObjectKind::Shadow;
  if (className == QLatin1String("WPDataFile"))
    return ObjectKind::DataFile;
  return std::nullopt;
}

std::optional<DesktopObject> queryObject(const QString &path) {
  QFileInfo info(path);
  if (path.isEmpty() || !info.exists())
    return std::nullopt;
  // Folders are tested first because a directory normally counts as executable too and would
  // otherwise be taken for a program.
  if (info.isDir())
    return DesktopObject{ObjectKind::Folder, info.absoluteFilePath()};
  if (info.suffix() == QLatin1String("desktop"))
    return DesktopObject{ObjectKind::Shadow, info.absoluteFilePath()};
  if (info.isExecutable())
    return DesktopObject{ObjectKind::ProgramFile, info.absoluteFilePath()};
  return DesktopObject{ObjectKind::DataFile, info.absoluteFilePath()};
}

std::optional<DesktopObject> createObject(const QString &className, const QString &title,
                                          const QString &setup, const QString &location, CreateMode mode) {
  std::optional<ObjectKind> kind = objectKindOf(className);
  QString folder = locationFolder(location);
  // A slash in the title would place the object in another folder, since the title becomes the
  // file name.
  if (!kind || title.isEmpty() || title.contains(u'/') || folder.isEmpty())
    return std::nullopt;
  // The suffix is what lets queryObject() recognise the file as a shadow later.
  QString name = *kind == ObjectKind::Shadow ? title + QStringLiteral(".desktop") : title;
  DesktopObject object{*kind, QDir(folder).absoluteFilePath(name)};
  bool exists = QFileInfo::exists(object.path);
  if (exists && mode == CreateMode::FailIfExists)
    return std::nullopt;
  // A shadow is removed so that keys of the old entry are not merged into the new one. For the
  // other kinds the existing folder or file stays, and only its settings are updated.
  if (exists && mode == CreateMode::ReplaceIfExists && *kind == ObjectKind::Shadow)
    QFile::remove(object.path);
  switch (*kind) {
  case ObjectKind::Folder:
    if (!QDir().mkpath(object.path))
      return std::nullopt;
    break;
  case ObjectKind::Shadow:
    if (!QDir().mkpath(folder))
      return std::nullopt;
    break;
  case ObjectKind::ProgramFile:
  case ObjectKind::DataFile:
    // A missing file is created empty; an existing one keeps its contents in each mode that gets
    // this far.
    if (!exists && !writeFileAtomically(object.path, QByteArray()).ok)
      return std::nullopt;
    break;
  }
  // The title given applies unless the setup names another one.
  if (!setObjectData(object, QStringLiteral("TITLE=") + title + u';' + setup) &&
      *kind != ObjectKind::DataFile)
    return std::nullopt;
  return object;
}

bool setObjectData(const DesktopObject &object, const QString &setup) {
  // A shadow may be missing at this point, because updateEntry() below is what creates its file;
  // the other kinds must exist.
  if (!QFileInfo::exists(object.path) && object.kind != ObjectKind::Shadow)
    return false;
  std::map<QString, QString> values = parseSetup(setup);
  switch (object.kind) {
  case ObjectKind::Folder:
    return updateEntry(folderEntryPath(object.path), {{QStringLiteral("Type"), QStringLiteral("Directory")}},
                       values);
  case ObjectKind::Shadow:
    return updateEntry(object.path, {{QStringLiteral("Type"), QStringLiteral("Link")}}, values);
  case ObjectKind::ProgramFile: {
    // These keys are rewritten on each call, so Exec follows the program's path. The %f for the
    // opened file is added after quoting, since execArgument() would double its percent sign.
    std::map<QString, QString> base{
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Exec"), execArgument(object.path) + QStringLiteral(" %f")},
        {QStringLiteral("Categories"), QStringLiteral("Game;")}};
    // The file name serves as title only when neither the setup nor the existing entry has one, so
    // changing just the icon keeps an earlier title.
    if (!values.count(QStringLiteral("TITLE")) && !readEntry(applicationEntryPath(object.path)).count("Name"))
      values[QStringLiteral("TITLE")] = QFileInfo(object.path).fileName();
    return updateEntry(applicationEntryPath(object.path), base, values);
  }
  case ObjectKind::DataFile:
    // A data file shows the icon of its type: only an icon of a registered type can be applied.
    return !values.count(QStringLiteral("ICONFILE")) || !registeredTypeOf(object.path).isEmpty();
  }
  return false;
}

// Changes an entry that setObjectData() has already written, and fails when there is none. Exec,
// Type and TryExec are passed over without an error, so a caller cannot alter what is started.
bool setApplicationEntryKeys(const QString &program, const std::map<QString, QString> &keys) {
  const QString path = applicationEntryPath(program);
  std::map<QString, QString> entry = readEntry(path);
  if (entry.empty())
    return false;
  for (const auto &[key, value] : keys)
    if (key != QLatin1String("Exec") && key != QLatin1String("Type") && key != QLatin1String("TryExec"))
      entry[key] = value;
  return writeEntry(path, entry);
}

QString mimeAppsListPath() { return mimeAppsList(); }

bool setDefaultApplication(const QString &mimeType, const QString &entryName) {
  QByteArray text;
  // An existing list that cannot be read stops the change here; going on would replace the user's
  // other associations with this single line.
  if (QFileInfo::exists(mimeAppsList()) && !readWholeFile(mimeAppsList(), text).ok)
    return false;
  QList<QByteArray> lines = text.isEmpty() ? QList<QByteArray>() : text.split('\n');
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
    lines.removeLast();
  // The '=' is part of the key, so that a type does not match a longer one that begins with the
  // same text.
  const QByteArray key = mimeType.toUtf8() + '=';
  const QByteArray line = key + entryName.toUtf8() + ';';
  qsizetype group = lines.indexOf("[Default Applications]");
  if (group < 0) {
    if (!lines.isEmpty())
      lines << QByteArray();
    lines << "[Default Applications]" << line;
  } else {
    qsizetype end = group + 1;
    while (end < lines.size() && !lines[end].startsWith('['))
      ++end;
    qsizetype at = group + 1;
    while (at < end && !lines[at].startsWith(key))
      ++at;
    if (at < end)
      lines[at] = line;
    else
      lines.insert(end, line);
  }
  return writeText(mimeAppsList(), QString::fromUtf8(lines.join('\n') + '\n'));
}

// A folder goes with everything in it, and a program takes its application entry along. Removing a
// shadow deletes the link file and leaves its target alone.
bool destroyObject(const DesktopObject &object) {
  QFileInfo info(object.path);
  if (!info.exists())
    return false;
  if (object.kind == ObjectKind::Folder)
    return QDir(object.path).removeRecursively();
  if (object.kind == ObjectKind::ProgramFile)
    QFile::remove(applicationEntryPath(object.path));
  return QFile::remove(object.path);
}

bool registerDataFileTypes(const QString &gameIcon, const QString &ticketIcon) {
  QString xml =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
          "  <mime-type type=\"%1\">\n"
          "    <comment>ZEBLO game</comment>\n"
          "    <icon name=\"%2\"/>\n"
          "    <glob pattern=\"*.ZEB\"/>\n    <glob pattern=\"*.zeb\"/>\n"
          "    <magic priority=\"60\"><match type=\"string\" offset=\"141\" value=\"qozvexruTNB\"/></magic>\n"
          "  </mime-type>\n"
          "  <mime-type type=\"%3\">\n"
          "    <comment>ZEBLO tickets</comment>\n"
          "    <icon name=\"%4\"/>\n"
          "    <glob pattern=\"*.PLA\"/>\n    <glob pattern=\"*.pla\"/>\n"
          "    <magic priority=\"60\"><match type=\"string\" offset=\"549\" value=\"qozvexruTNB\"/></magic>\n"
          "  </mime-type>\n"
          "</mime-info>\n")
          .arg(kGameType, iconName(kGameType), kTicketType, iconName(kTicketType));
  // The description and both icons must be in place before the database is refreshed at the end. A
  // failure returns early and leaves the files written so far.
  if (!writeText(mimePackage(), xml) || !QDir().mkpath(iconFolder()))
    return false;
  for (const auto &[icon, type] : {std::pair{gameIcon, kGameType}, std::pair{ticketIcon, kTicketType}}) {
    QByteArray bytes;
    // The copy is named after the type and keeps the source's suffix in lower case: Game.SVG is
    // stored as application-x-zeblo-game.svg.
    QString target = iconFolder() + u'/' + iconName(type) + u'.' + QFileInfo(icon).suffix().toLower();
    if (!readWholeFile(icon, bytes).ok || !writeFileAtomically(target, bytes).ok)
      return false;
  }
  refreshMimeDatabase();
  return true;
}

void refreshMimeDatabase() {
  QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  const QString folder = dataHome() + QStringLiteral("/mime");
  // Without the tool or the packages folder there is nothing to refresh, and the caller is not
  // told.
  if (updater.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("/packages")))
    return;
  // It runs to its end, so that its files are known when this returns; a tool that hangs is
  // left behind after ten seconds.
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(updater, {folder});
  if (process.waitForStarted() && !process.waitForFinished(10000))
    process.kill();
}

namespace {

// Whether the file holds the signature at the given offset, as the registered magic rules say.
bool hasSignatureAt(const QString &path, qint64 offset) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
    return false;
  // A file that ends too early yields fewer than 11 bytes, so the comparison fails without a
  // length check.
  return file.read(11) == QByteArrayLiteral("qozvexruTNB");
}

// The suffix decides first, in any letter case and without opening the file; the contents are
// looked at only for other suffixes. An unknown file gives an empty string.
QString typeOf(const QString &path) {
  QString suffix = QFileInfo(path).suffix().toUpper();
  if (suffix == QLatin1String("ZEB"))
    return kGameType;
  if (suffix == QLatin1String("PLA"))
    return kTicketType;
  if (hasSignatureAt(path, 141))
    return kGameType;
  if (hasSignatureAt(path, 549))
    return kTicketType;
  return QString();
}

} // namespace

// Gives a type only if its description and an icon file for it are both installed, so an empty
// result can mean an unknown file or an unregistered type. The icon may have any suffix.
QString registeredTypeOf(const QString &path) {
  QString type = typeOf(path);
  if (type.isEmpty() || !QFileInfo::exists(mimePackage()))
    return QString();
  QDir icons(iconFolder());
  if (icons.entryList({iconName(type) + QStringLiteral(".*")}, QDir::Files).isEmpty())
    return QString();
  return type;
}

} // namespace zeblo::platform
