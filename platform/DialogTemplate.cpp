/*
 * Turns the text of a dialog template into a DialogTemplate and maps its dialog units to Qt
 * pixels. parseDialogTemplate splits the text into lines, tokenizes each one and hands the tokens
 * to the parser for its record kind; small converters check each token and yield nullopt for a bad
 * one. The first malformed line ends the parse without a result. Conversion to pixels is a
 * separate step: DialogUnits takes its size from a font, and toQtRect scales a rectangle and flips
 * its y axis.
 */
#include "platform/DialogTemplate.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QList>
#include <array>
#include <utility>

namespace zeblo::platform {

namespace {

const std::array<std::pair<const char *, ControlClass>, 12> kClasses{{
    {"STATIC", ControlClass::Static},
    {"GROUPBOX", ControlClass::GroupBox},
    {"PUSHBUTTON", ControlClass::PushButton},
    {"IMAGEBUTTON", ControlClass::ImageButton},
    {"RADIO", ControlClass::RadioButton},
    {"CHECKBOX", ControlClass::CheckBox},
    {"ENTRY", ControlClass::EntryField},
    {"MLE", ControlClass::MultiLineEdit},
    {"SPIN", ControlClass::SpinButton},
    {"HSCROLL", ControlClass::HorizontalScrollBar},
    {"VSCROLL", ControlClass::VerticalScrollBar},
    {"BITMAP", ControlClass::Bitmap},
}};

// DIALOG and CONTROL records share this one table, so a frame style on a control, or the reverse,
// parses without complaint.
const std::array<std::pair<const char *, uint32_t>, 18> kStyles{{
    {"INVISIBLE", style::Invisible},
    {"DISABLED", style::Disabled},
    {"DEFAULT", style::Default},
    {"HELP", style::Help},
    {"READONLY", style::ReadOnly},
    {"CENTER", style::Center},
    {"RIGHT", style::Right},
    {"NUMERIC", style::Numeric},
    {"MASTER", style::Master},
    {"ARROWSONLY", style::ArrowsOnly},
    {"WORDWRAP", style::WordWrap},
    {"VSCROLL", style::VScroll},
    {"HSCROLL", style::HScroll},
    {"GROUP", style::Group},
    {"TABSTOP", style::TabStop},
    {"TITLEBAR", style::TitleBar},
    {"SYSMENU", style::SysMenu},
    {"BORDER", style::Border},
}};

// Splits a line into words and quoted strings (with \" \\ \n escapes); false when a quote is
// not closed. Quoted tokens keep a leading '"' so that they can be told from words.
bool tokenize(const QByteArray &line, QList<QByteArray> &tokens) {
  qsizetype i = 0;
  while (i < line.size()) {
    char c = line[i];
    // Carriage return counts as a blank, so text with CR LF line ends parses like text with LF
    // alone.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '"') {
      QByteArray token("\"");
      for (++i;; ++i) {
        if (i >= line.size())
          return false;
        if (line[i] == '"')
          break;
        // A backslash before any character but n yields that character itself. One at the very end
        // of the line is kept literally, and the line then fails as unclosed.
        if (line[i] == '\\' && i + 1 < line.size()) {
          ++i;
          token += line[i] == 'n' ? '\n' : line[i];
        } else {
          token += line[i];
        }
      }
      ++i;
      tokens << token;
    } else {
      // A word runs to the next blank, so a quote inside it is an ordinary character. A word
      // therefore never starts with '"', which keeps the mark of quoted tokens unambiguous.
      qsizetype start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        ++i;
      tokens << line.mid(start, i - start);
    }
  }
  return true;
}

std::optional<QString> quoted(const QByteArray &token) {
  if (!token.startsWith('"'))
    return std::nullopt;
  return QString::fromLatin1(token.mid(1));
}

// Accepts only the signed 16-bit range. A sum of two such values, as toQtRect forms it, stays far
// inside int.
std::optional<int> number(const QByteArray &token) {
  bool ok = false;
  int value = token.toInt(&ok);
  if (!ok || value < -32768 || value > 32767)
    return std::nullopt;
  return value;
}

// Combines names joined by '|': "GROUP|TABSTOP" gives 0x2000 | 0x4000 = 0x6000. One unknown or
// empty name, as in "GROUP||TABSTOP", rejects the whole token; no styles at all must be written as
// 0.
std::optional<uint32_t> flags(const QByteArray &token) {
  if (token == "0")
    return 0u;
  uint32_t result = 0;
  for (const QByteArray &name : token.split('|')) {
    auto found = std::find_if(kStyles.begin(), kStyles.end(), [&](const auto &s) { return name == s.first; });
    if (found == kStyles.end())
      return std::nullopt;
    result |= found->second;
  }
  return result;
}

std::optional<ControlClass> controlClass(const QByteArray &token) {
  auto found =
      std::find_if(kClasses.begin(), kClasses.end(), [&](const auto &c) { return token == c.first; });
  if (found == kClasses.end())
    return std::nullopt;
  return found->second;
}

// x y cx cy at tokens[first..first+3].
bool rectangle(const QList<QByteArray> &tokens, qsizetype first, int &x, int &y, int &cx, int &cy) {
  // Reads four tokens without checking the list's length, so callers test the token count first.
  // The outputs stay untouched unless all four are numbers.
  std::optional<int> values[4];
  for (int i = 0; i < 4; ++i)
    if (!(values[i] = number(tokens[first + i])))
      return false;
  x = *values[0];
  y = *values[1];
  cx = *values[2];
  cy = *values[3];
  return cx >= 0 && cy >= 0;
}

bool parseDialogLine(const QList<QByteArray> &t, DialogTemplate &dialog) {
  // The tokens are DIALOG, title, x, y, cx, cy, FONT, font, STYLE, flags. The count is tested
  // first because the indexing after it relies on it.
  if (t.size() != 10 || t[6] != "FONT" || t[8] != "STYLE")
    return false;
  std::optional<QString> title = quoted(t[1]);
  std::optional<QString> font = quoted(t[7]);
  std::optional<uint32_t> frameStyle = flags(t[9]);
  if (!title || !font || !frameStyle || !rectangle(t, 2, dialog.x, dialog.y, dialog.cx, dialog.cy))
    return false;
  dialog.title = *title;
  dialog.font = *font;
  dialog.style = *frameStyle;
  return true;
}

bool parseControlLine(const QList<QByteArray> &t, ControlTemplate &control) {
  // The tokens are CONTROL, class, id, text, x, y, cx, cy, flags. The style is always present, as
  // 0 when there is none.
  if (t.size() != 9)
    return false;
  std::optional<ControlClass> cls = controlClass(t[1]);
  std::optional<int> id = number(t[2]);
  std::optional<QString> text = quoted(t[3]);
  std::optional<uint32_t> controlStyle = flags(t[8]);
  if (!cls || !id || !text || !controlStyle || !rectangle(t, 4, control.x, control.y, control.cx, control.cy))
    return false;
  control.controlClass = *cls;
  control.id = *id;
  control.text = *text;
  control.style = *controlStyle;
  return true;
}

} // namespace

std::optional<DialogTemplate> parseDialogTemplate(const QByteArray &text, QString *error) {
  auto fail = [&](qsizetype line, const char *reason) -> std::optional<DialogTemplate> {
    if (error)
      *error = QStringLiteral("line %1: %2").arg(line + 1).arg(QLatin1String(reason));
    return std::nullopt;
  };
  QList<QByteArray> lines = text.split('\n');
  DialogTemplate dialog;
  bool haveDialog = false;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    QList<QByteArray> tokens;
    if (!tokenize(lines[n], tokens))
      return fail(n, "unterminated string");
    if (tokens.isEmpty())
      continue;
    if (tokens[0] == "DIALOG") {
      // The DIALOG record must appear exactly once and before any CONTROL record.
      if (haveDialog || !parseDialogLine(tokens, dialog))
        return fail(n, "bad DIALOG record");
      haveDialog = true;
    } else if (tokens[0] == "CONTROL") {
      ControlTemplate control;
      if (!haveDialog || !parseControlLine(tokens, control))
        return fail(n, "bad CONTROL record");
      // Controls keep the order of their records.
      dialog.controls.push_back(control);
    } else {
      return fail(n, "unknown record");
    }
  }
  if (!haveDialog)
    return fail(0, "no DIALOG record");
  return dialog;
}

DialogUnits DialogUnits::of(const QFont &font) {
  QFontMetrics metrics(font);
  return DialogUnits{metrics.averageCharWidth(), metrics.height()};
}

QRect DialogUnits::toQtRect(int x, int y, int cx, int cy, int clientHeightUnits) const {
  // Both edges are scaled and the size is their difference, so controls that touch in dialog units
  // also touch in pixels despite the integer division. With charWidth 7, x 5 and cx 10, the edges
  // are 35 / 4 = 8 and 105 / 4 = 26, giving width 18, where scaling cx alone would give 17.
  int left = toPixelsX(x);
  int bottom = toPixelsY(y);
  int width = toPixelsX(x + cx) - left;
  int height = toPixelsY(y + cy) - bottom;
  // Qt measures y downwards from the top, so the top edge is the client height less the
  // rectangle's upper edge. With charHeight 16, y 3, cy 4 and a client height of 50 units: 100 - 6
  // - 8 = 86.
  return QRect(left, toPixelsY(clientHeightUnits) - bottom - height, width, height);
}

} // namespace zeblo::platform
