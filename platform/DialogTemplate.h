// Dialog templates: the title, font, size and controls of a dialog in dialog units with the
// origin at the bottom left, as libzeblo.so carries them (text records, see
// resources/engine/ZebloResources.h), and the mapping of dialog units to pixels.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QByteArray;

namespace zeblo::platform {

enum class ControlClass {
  Static,
  GroupBox,
  PushButton,
  ImageButton, // 42 x 42 pixels, showing the image resource of its id
  RadioButton,
  CheckBox,
  EntryField,
  MultiLineEdit,
  SpinButton,
  HorizontalScrollBar,
  VerticalScrollBar,
  Bitmap, // shows the bitmap resource named by its text "#<id>"
};

namespace style {
constexpr uint32_t Invisible = 0x0001;
constexpr uint32_t Disabled = 0x0002;
constexpr uint32_t Default = 0x0004;    // push button: the default button
constexpr uint32_t Help = 0x0008;       // push button: asks for help instead of sending a command
constexpr uint32_t ReadOnly = 0x0010;   // entry field, multi-line edit
constexpr uint32_t Center = 0x0020;     // text centred
constexpr uint32_t Right = 0x0040;      // text right-aligned
constexpr uint32_t Numeric = 0x0080;    // spin button
constexpr uint32_t Master = 0x0100;     // spin button
constexpr uint32_t ArrowsOnly = 0x0200; // spin button: no typing
constexpr uint32_t WordWrap = 0x0400;   // multi-line edit
constexpr uint32_t VScroll = 0x0800;    // multi-line edit
constexpr uint32_t HScroll = 0x1000;    // multi-line edit
constexpr uint32_t Group = 0x2000;      // starts a group (radio buttons)
constexpr uint32_t TabStop = 0x4000;
// Dialog frame styles.
constexpr uint32_t TitleBar = 0x10000;
constexpr uint32_t SysMenu = 0x20000;
constexpr uint32_t Border = 0x40000;
} // namespace style

struct ControlTemplate {
  ControlClass controlClass = ControlClass::Static;
  int id = 0;
  QString text;
  uint32_t style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
  QString title;
  QString font = QStringLiteral("10.Tms Rmn");
  uint32_t style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::vector<ControlTemplate> controls;
};

// Parses template text; nullopt (with a reason in error) for anything malformed.
std::optional<DialogTemplate> parseDialogTemplate(const QByteArray &text, QString *error = nullptr);

// Dialog units of a font: an x unit is a quarter of the average character width, a y unit an
// eighth of the character height.
struct DialogUnits {
  int charWidth = 0;
  int charHeight = 0;

  static DialogUnits of(const QFont &font);
  int toPixelsX(int units) const { return units * charWidth / 4; }
  int toPixelsY(int units) const { return units * charHeight / 8; }
  // A rectangle in dialog units (origin bottom left) in Qt pixels within a client area of
  // clientHeightUnits.
  QRect toQtRect(int x, int y, int cx, int cy, int clientHeightUnits) const;
};

} // namespace zeblo::platform
