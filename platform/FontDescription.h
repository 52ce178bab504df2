// The 56-byte font description stored in the profile for the GameBox's text font, with the
// conversions to and from Qt fonts, and the dialog font named like "10.Tms Rmn".
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

namespace zeblo::platform {

constexpr uint16_t kFontItalic = 0x0001;
constexpr uint16_t kFontUnderscore = 0x0002;
constexpr uint16_t kFontStrikeout = 0x0010;
constexpr uint16_t kFontBold = 0x0020;
constexpr uint16_t kFontUseNormal = 0x0002;

#pragma pack(push, 1)
struct FontDescription {
  uint16_t recordLength = 56;
  uint16_t selection = 0;
  int32_t match = 0;
  char faceName[32] = {};
  uint16_t registryId = 0;
  uint16_t codePage = 0;
  int32_t maxBaselineExt = 0; // height of a line in pixels
  int32_t aveCharWidth = 0;   // average character width in pixels
  uint16_t type = 0;
  uint16_t fontUse = kFontUseNormal;
  bool operator==(const FontDescription &other) const;
};
#pragma pack(pop)
static_assert(sizeof(FontDescription) == 56);

QByteArray toBytes(const FontDescription &description);
// Anything but exactly 56 bytes, or a record length other than 56, is no description.
std::optional<FontDescription> fontDescriptionFromBytes(const QByteArray &bytes);

// The description of a font as the window shows it: face, style, line height and average width.
FontDescription describeFont(const QFont &font);
// The font the description stands for: same face and style, the largest pixel size whose line
// height does not exceed the stored height.
QFont fontFromDescription(const FontDescription &description);

// A font named as "<points>.<face>", for example the dialogs' "10.Tms Rmn". The old bitmap
// faces map to metric-compatible ones: "Tms Rmn" to a Times-compatible serif (Liberation Serif),
// "Helv" to a Helvetica-compatible sans, "Courier" to a monospace face.
QFont presentationFont(const QString &name);

} // namespace zeblo::platform
