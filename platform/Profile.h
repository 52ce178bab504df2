// The private profile PMZEBLO.INI: applications, keys and byte values of any length.
//
// File format (text, Latin-1, one record a line):
//   ZEBLO profile 1
//   <application> TAB <key> TAB <value as lower-case hex digits>
//   ...
//   end <number of records>
// Names are percent-encoded (everything but letters, digits and "-._~"). A file that does not
// follow this format exactly is damaged: the profile then opens empty (the damaged file is kept
// beside it as PMZEBLO.INI.damaged) and the program goes on. Every change is written to disk at
// once, atomically, so a crash never leaves a half-written profile.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace zeblo::platform {

class Profile {
public:
  // The largest profile file read: its few keys take a few kilobytes, so a larger file is no
  // profile of this program and is refused before it is read.
  static constexpr size_t kMaxFileSize = 1 << 20;

  // Opens (or starts) the profile at path, creating its folder. False when the folder cannot be
  // created or an existing file cannot be read or is larger than kMaxFileSize; the profile then
  // stays closed.
  bool open(const QString &path);
  void close();
  bool isOpen() const { return open_; }
  // True when the file existed but was damaged, so the profile started empty.
  bool wasDamaged() const { return damaged_; }
  QString path() const { return path_; }

  // Absent keys (and a closed profile) read as failure.
  std::optional<QByteArray> query(const QString &application, const QString &key) const;
  std::optional<uint32_t> queryU32(const QString &application, const QString &key) const;
  bool contains(const QString &application, const QString &key) const {
    return query(application, key).has_value();
  }

  // Writing no value deletes the key; removeApplication deletes every key of the application.
  // False when the profile is closed or the file could not be written.
  bool write(const QString &application, const QString &key, const std::optional<QByteArray> &value);
  bool writeU32(const QString &application, const QString &key, uint32_t value);
  bool remove(const QString &application, const QString &key) {
    return write(application, key, std::nullopt);
  }
  bool removeApplication(const QString &application);

  // The text of the file for the given contents, and its parser (nullopt when damaged).
  using Contents = std::map<QString, std::map<QString, QByteArray>>;
  static QByteArray serialize(const Contents &contents);
  static std::optional<Contents> parse(const QByteArray &text);

private:
  bool save();

  QString path_;
  Contents contents_;
  bool open_ = false;
  bool damaged_ = false;
};

} // namespace zeblo::platform
