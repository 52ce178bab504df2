/*
 * Converts between Qt fonts and the fixed 56-byte record, and resolves named presentation fonts.
 * The struct's raw memory is itself the stored form, so toBytes and fontDescriptionFromBytes copy
 * it without converting fields. On the way back to a QFont, face, style bits and line height
 * decide; the stored average width is not used.
 */
#include "platform/FontDescription.h"

#include "platform/Text.h"

#include <QFontMetrics>
#include <QStringList>
#include <bit>
#include <cstring>

namespace zeblo::platform {

// The integers are copied in the machine's byte order, so the stored form depends on this.
static_assert(std::endian::native == std::endian::little);

bool FontDescription::operator==(const FontDescription &other) const {
  // Packing leaves no padding to compare, but bytes of faceName after its terminating zero do
  // count.
  return std::memcmp(this, &other, sizeof *this) == 0;
}

QByteArray toBytes(const FontDescription &description) {
  return QByteArray(reinterpret_cast<const char *>(&description), sizeof description);
}

std::optional<FontDescription> fontDescriptionFromBytes(const QByteArray &bytes) {
  FontDescription description;
  if (bytes.size() != qsizetype(sizeof description))
    return std::nullopt;
  std::memcpy(&description, bytes.constData(), sizeof description);
  if (description.recordLength != sizeof description)
    return std::nullopt;
  return description;
}

FontDescription describeFont(const QFont &font) {
  FontDescription description;
  QFontMetrics metrics(font);
  if (font.italic())
    description.selection |= kFontItalic;
  if (font.underline())
    description.selection |= kFontUnderscore;
  if (font.strikeOut())
    description.selection |= kFontStrikeout;
  if (font.bold())
    description.selection |= kFontBold;
  std::string face = toLatin1(font.family());
  // At most 31 characters are copied, so the last byte keeps its initial zero and the name stays
  // terminated.
  std::memcpy(description.faceName, face.data(), std::min(face.size(), sizeof description.faceName - 1));
  description.maxBaselineExt = metrics.height();
  description.aveCharWidth = metrics.averageCharWidth();
  return description;
}

QFont fontFromDescription(const FontDescription &description) {
  QFont font(fromLatin1Field(description.faceName, sizeof description.faceName));
  font.setItalic(description.selection & kFontItalic);
  font.setUnderline(description.selection & kFontUnderscore);
  font.setStrikeOut(description.selection & kFontStrikeout);
  font.setBold(description.selection & kFontBold);
  int height = std::clamp(int(description.maxBaselineExt), 1, 500);
  int size = height;
  font.setPixelSize(size);
  // Line height usually exceeds the pixel size, so the search starts at the height and steps down:
  // with 20 stored and a font 24 high at 20 pixels, it shrinks until the line fits or the size is
  // 1.
  while (size > 1 && QFontMetrics(font).height() > height)
    font.setPixelSize(--size);
  return font;
}

QFont presentationFont(const QString &name) {
  // "10.Tms Rmn" splits into 10 points and "Tms Rmn"; "Helv" has no dot, so it is all face and
  // gets the default 10 points.
  qsizetype dot = name.indexOf(u'.');
  bool ok = false;
  int points = dot > 0 ? name.left(dot).toInt(&ok) : 0;
  QString face = dot >= 0 ? name.mid(dot + 1) : name;
  QFont font;
  if (face == QLatin1String("Tms Rmn"))
    font.setFamilies(QStringList() << QString::fromLatin1("Liberation Serif")
                                   << QString::fromLatin1("Times New Roman") << QString::fromLatin1("serif"));
  else if (face == QLatin1String("Helv") || face == QLatin1String("System Proportional"))
    font.setFamilies(QStringList() << QString::fromLatin1("Liberation Sans")
                                   << QString::fromLatin1("Helvetica") << QString::fromLatin1("sans-serif"));
  else if (face.startsWith(QLatin1String("Courier")) || face == QLatin1String("System VIO"))
    font.setFamilies(QStringList() << QString::fromLatin1("Liberation Mono")
                                   << QString::fromLatin1("Courier New") << QString::fromLatin1("monospace"));
  else
    font.setFamily(face);
  font.setPointSize(ok && points > 0 ? points : 10);
  return font;
}

} // namespace zeblo::platform
