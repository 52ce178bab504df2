/*
 * Converts between single-byte text and QString one character per byte, and rewrites mnemonic
 * marks for Qt.
 */
#include "platform/Text.h"

#include <cstring>

namespace zeblo::platform {

QString fromLatin1(const std::string &text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString fromLatin1Field(const char *field, size_t size) {
  const void *end = std::memchr(field, 0, size);
  // A completely filled field has no NUL; then all size bytes are text.
  size_t length = end ? size_t(static_cast<const char *>(end) - field) : size;
  return QString::fromLatin1(field, qsizetype(length));
}

std::string toLatin1(const QString &text) {
  std::string result;
  result.reserve(size_t(text.size()));
  for (QChar c : text)
    result.push_back(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
  return result;
}

// "Save & ~Exit" becomes "Save && &Exit", which Qt shows with one '&' and E underlined.
QString mnemonicText(const QString &text) {
  QString result;
  result.reserve(text.size() + 1);
  for (QChar c : text) {
    if (c == u'&')
      result += QStringLiteral("&&");
    else if (c == u'~')
      result += u'&';
    else
      result += c;
  }
  return result;
}

} // namespace zeblo::platform
