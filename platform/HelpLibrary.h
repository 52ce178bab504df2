// The help library PMZEBLO.HLP: numbered panels with a title and text, built from the project's
// help sources (resources/help/*.panels) at build time.
//
// Source and library format (Latin-1 text): the library starts with the line
// "ZEBLO help library 1"; every panel starts with a line "= <number> <title>" and runs to the
// next such line. Lines starting with '#' are comments, wherever they stand. In a panel's text,
// blank lines separate paragraphs; a line starting with "- " begins a list item, and the indented
// lines under it continue that item; other lines continue their paragraph. "{<number> <text>}"
// is a link to another panel (it may run over a line break), and "~" marks the mnemonic letter
// of a menu text, as the menus show it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace zeblo::platform {

struct HelpPanel {
  int number = 0;
  QString title;
  QString text;               // the panel's lines without comments, joined by '\n'
  QString source;             // where the panel was written, for messages about it
  std::vector<int> textLines; // the source line of each line of text
};

// One help source file, by the name its messages give.
struct HelpSource {
  QString name;
  QByteArray text;
};

class HelpLibrary {
public:
  // False when the file is missing or not a help library (or holds a panel number twice).
  bool load(const QString &path);
  bool parse(const QByteArray &text, QString *error = nullptr, const QString &sourceName = QString());

  const HelpPanel *panel(int number) const;
  const std::map<int, HelpPanel> &panels() const { return panels_; }

  // What the help reader cannot show as written: a brace that is not part of a link, a link to
  // a panel the library does not hold. One "<source>:<line>: <what>" per problem.
  QStringList problems() const;

  // The library file made of these sources, or nothing with the reasons in errors.
  static std::optional<QByteArray> build(const std::vector<HelpSource> &sources, QStringList &errors);

  // The panel as HTML for the help window; links become "panel:<number>" anchors.
  static QString toHtml(const HelpPanel &panel);

private:
  bool addLines(const QList<QByteArray> &lines, qsizetype first, const QString &sourceName, QString *error);

  std::map<int, HelpPanel> panels_;
};

} // namespace zeblo::platform
