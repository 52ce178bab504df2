/*
 * Keeps a two-level map of byte values in memory and mirrors it to one text file. open reads the
 * file and hands it to parse; queries then look only at the map, while write and removeApplication
 * change the map first and send it through serialize to an atomic file write. open must succeed
 * first: until then queries find nothing and changes return false.
 */
#include "platform/Profile.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cctype>
#include <cerrno>

namespace zeblo::platform {

namespace {

const QByteArray kHeader = "ZEBLO profile 1";

// Encoding turns tabs and line ends into escapes, so a name cannot break the record layout: "My
// App" becomes "My%20App".
QByteArray encodeName(const QString &name) { return name.toLatin1().toPercentEncoding(); }

std::optional<QString> decodeName(const QByteArray &encoded) {
  if (encoded.isEmpty())
    return std::nullopt;
  // fromPercentEncoding passes other characters through unchanged, so a stray one has to be caught
  // here.
  for (char c : encoded)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || QByteArray("-._~%").contains(c)))
      return std::nullopt;
  return QString::fromLatin1(QByteArray::fromPercentEncoding(encoded));
}

std::optional<QByteArray> decodeHex(const QByteArray &hex) {
  if (hex.size() % 2 != 0)
    return std::nullopt;
  // fromHex skips characters that are no hex digits, which would silently shorten a damaged value.
  // An empty field passes and stands for an empty value.
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return std::nullopt;
  return QByteArray::fromHex(hex);
}

} // namespace

QByteArray Profile::serialize(const Contents &contents) {
  QByteArray text = kHeader + '\n';
  size_t count = 0;
  // The maps iterate in key order, so equal contents give the same bytes.
  for (const auto &[application, keys] : contents) {
    for (const auto &[key, value] : keys) {
      text += encodeName(application) + '\t' + encodeName(key) + '\t' + value.toHex() + '\n';
      ++count;
    }
  }
  text += "end " + QByteArray::number(qulonglong(count)) + '\n';
  return text;
}

std::optional<Profile::Contents> Profile::parse(const QByteArray &text) {
  if (!text.endsWith('\n'))
    return std::nullopt;
  QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
  // The shortest valid file has two lines, the header and "end 0".
  if (lines.size() < 2 || lines.front() != kHeader)
    return std::nullopt;
  Contents contents;
  size_t count = 0;
  // The bound leaves out the closing line: with four lines, i takes 1 and 2.
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    QList<QByteArray> fields = lines[i].split('\t');
    if (fields.size() != 3)
      return std::nullopt;
    std::optional<QString> application = decodeName(fields[0]);
    std::optional<QString> key = decodeName(fields[1]);
    std::optional<QByteArray> value = decodeHex(fields[2]);
    if (!application || !key || !value)
      return std::nullopt;
    // A repeated pair overwrites the earlier value, yet both records count, since the total is of
    // lines and not of map entries.
    contents[*application][*key] = *value;
    ++count;
  }
  if (lines.back() != "end " + QByteArray::number(qulonglong(count)))
    return std::nullopt;
  return contents;
}

bool Profile::open(const QString &path) {
  close();
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return false;
  QByteArray text;
  FileResult read = readWholeFile(path, text, kMaxFileSize);
  // A file that does not exist yet is a new profile: it opens empty, and the first save creates
  // it.
  if (!read.ok && read.error != ENOENT)
    return false;
  if (read.ok) {
    std::optional<Contents> parsed = parse(text);
    if (parsed) {
      contents_ = std::move(*parsed);
    } else {
      damaged_ = true;
      // QFile::copy does not overwrite, so an older copy has to go first.
      QFile::remove(path + QStringLiteral(".damaged"));
      QFile::copy(path, path + QStringLiteral(".damaged"));
    }
  }
  path_ = path;
  open_ = true;
  return true;
}

void Profile::close() {
  open_ = false;
  damaged_ = false;
  contents_.clear();
  path_.clear();
}

std::optional<QByteArray> Profile::query(const QString &application, const QString &key) const {
  auto app = contents_.find(application);
  if (!open_ || app == contents_.end())
    return std::nullopt;
  auto entry = app->second.find(key);
  if (entry == app->second.end())
    return std::nullopt;
  return entry->second;
}

std::optional<uint32_t> Profile::queryU32(const QString &application, const QString &key) const {
  std::optional<QByteArray> value = query(application, key);
  if (!value || value->size() != 4)
    return std::nullopt;
  // The byte order is fixed, so the file reads alike on every machine: 258 is stored as 02010000.
  return qFromLittleEndian<uint32_t>(value->constData());
}

bool Profile::write(const QString &application, const QString &key, const std::optional<QByteArray> &value) {
  if (!open_ || application.isEmpty() || key.isEmpty())
    return false;
  if (value) {
    contents_[application][key] = *value;
  } else {
    auto app = contents_.find(application);
    // Deleting what is not there succeeds without touching the disk.
    if (app == contents_.end() || app->second.erase(key) == 0)
      return true;
    // An application without keys has no line in the file, so dropping it keeps the map equal to
    // what parse would read back.
    if (app->second.empty())
      contents_.erase(app);
  }
  // When save returns false the map still holds the change, so queries see it and the next save
  // includes it.
  return save();
}

bool Profile::writeU32(const QString &application, const QString &key, uint32_t value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return write(application, key, bytes);
}

bool Profile::removeApplication(const QString &application) {
  if (!open_)
    return false;
  if (contents_.erase(application) == 0)
    return true;
  return save();
}

bool Profile::save() { return writeFileAtomically(path_, serialize(contents_)).ok; }

} // namespace zeblo::platform
