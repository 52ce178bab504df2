// The help library PMZEBLO.HLP: numbered panels with a title and text, built from the project's
// help sources (resources/help/*.panels) at build time.
//
// Source and library format (Latin-1 text): the library starts with the line
// "ZEBLO help library 1"; every panel starts with a line "= <number> <title>" and runs to the
// next such line. In a panel's text, blank lines separate paragraphs, lines starting with "- "
// are list items, and "{<number> <text>}" is a link to another panel. Lines starting with '#'
// outside a panel are comments.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace zeblo::platform {

struct HelpPanel {
  int number = 0;
  QString title;
  QString text;
};

class HelpLibrary {
public:
  // False when the file is missing or not a help library (or holds a panel number twice).
  bool load(const QString &path);
  bool parse(const QByteArray &text, QString *error = nullptr);

  const HelpPanel *panel(int number) const;
  const std::map<int, HelpPanel> &panels() const { return panels_; }

  // The panel as HTML for the help window; links become "panel:<number>" anchors.
  static QString toHtml(const HelpPanel &panel);

private:
  std::map<int, HelpPanel> panels_;
};

} // namespace zeblo::platform
