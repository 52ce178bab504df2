/*
 * Passes Qt paths and byte arrays to the core's file functions, encoding each path into the file
 * system's own bytes first.
 */
#include "platform/AtomicFile.h"

#include <QFile>

namespace zeblo::platform {

namespace {
std::string nativePath(const QString &path) { return QFile::encodeName(path).toStdString(); }
} // namespace

FileResult writeFileAtomically(const QString &path, const QByteArray &bytes) {
  return zeblo::writeFileAtomically(nativePath(path), bytes.constData(), size_t(bytes.size()));
}

FileResult readWholeFile(const QString &path, QByteArray &bytes, size_t maxBytes) {
  std::vector<uint8_t> data;
  FileResult result = zeblo::readWholeFile(nativePath(path), data, maxBytes);
  // Replaces the caller's bytes even when the read failed, so check the result before using them.
  bytes = QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
  return result;
}

} // namespace zeblo::platform
