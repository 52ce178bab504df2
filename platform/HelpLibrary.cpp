/*
 * Reads numbered help panels from text, checks them and turns them into HTML. Both parse, for a
 * finished library, and build, for separate sources, go through addLines, which fills panels_ and
 * records the source line of each text line. Later, problems and toHtml cut a panel with the same
 * blocksOf, so checking and display agree on its paragraphs and list items.
 */
#include "platform/HelpLibrary.h"

#include "platform/AtomicFile.h"

#include <QList>
#include <QRegularExpression>

namespace zeblo::platform {

namespace {

const QByteArray kHeader = "ZEBLO help library 1";

// A link: the panel number, one blank, and its text, which may run over line breaks.
const QRegularExpression &linkPattern() {
  // The \s also matches a line break, and the link's text may hold no brace, so links cannot nest.
  static const QRegularExpression link(QStringLiteral("\\{(\\d+)\\s+([^{}]*)\\}"));
  return link;
}

// A paragraph or a list item with the lines that make it, joined by '\n'.
struct Block {
  bool item = false;
  QString text;
  int line = 0; // source line of its first line
};

std::vector<Block> blocksOf(const HelpPanel &panel) {
  std::vector<Block> blocks;
  bool open = false; // the last block takes continuation lines
  const QStringList lines = panel.text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString &raw = lines[i];
    const int line = i < qsizetype(panel.textLines.size()) ? panel.textLines[size_t(i)] : 0;
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty()) {
      open = false;
      continue;
    }
    // Tested on the untrimmed line, so an indented "- " does not start an item.
    const bool item = raw.startsWith(QLatin1String("- "));
    // An indented line continues an open list item; any other line continues an open paragraph.
    const bool continues = open && !item && (blocks.back().item ? raw.front().isSpace() : true);
    // After "- Save", an indented "now" joins the item, while "now" at the margin starts a new
    // paragraph.
    if (continues) {
      blocks.back().text += u'\n' + trimmed;
      continue;
    }
    blocks.push_back({item, item ? raw.mid(2).trimmed() : trimmed, line});
    open = true;
  }
  return blocks;
}

// The source line of a position inside a block's text.
int lineAt(const Block &block, qsizetype position) {
  return block.line + int(QStringView(block.text).left(position).count(u'\n'));
}

QString inlineHtml(const QString &text) {
  static const QRegularExpression mnemonic(QStringLiteral("~(\\w)"));
  // Escaping comes first, or it would also escape the tags added below.
  QString html = text.toHtmlEscaped();
  html.replace(u'\n', u' ');
  html.replace(linkPattern(), QStringLiteral("<a href=\"panel:\\1\">\\2</a>"));
  html.replace(mnemonic, QStringLiteral("<u>\\1</u>"));
  return html;
}

// Drops the blank lines before and after a panel's text.
void trimBlankLines(HelpPanel &panel) {
  QStringList lines = panel.text.split(u'\n');
  qsizetype first = 0;
  while (first < lines.size() && lines[first].trimmed().isEmpty())
    ++first;
  qsizetype last = lines.size();
  while (last > first && lines[last - 1].trimmed().isEmpty())
    --last;
  panel.text = lines.mid(first, last - first).join(u'\n');
  // Cuts the line numbers to the same range: 5, 6, 7 with only the middle line filled become 6. A
  // panel without lines still splits into one empty string, and the size check then keeps the
  // range from running past its empty textLines.
  if (panel.textLines.size() >= size_t(last))
    panel.textLines = std::vector<int>(panel.textLines.begin() + first, panel.textLines.begin() + last);
}

} // namespace

bool HelpLibrary::load(const QString &path) {
  QByteArray text;
  return readWholeFile(path, text).ok && parse(text, nullptr, path);
}

bool HelpLibrary::parse(const QByteArray &text, QString *error, const QString &sourceName) {
  // Cleared first, so a failed parse leaves an empty library and not the earlier panels.
  panels_.clear();
  QList<QByteArray> lines = text.split('\n');
  if (lines.isEmpty() || lines.front().trimmed() != kHeader) {
    if (error)
      *error = QStringLiteral("not a help library");
    return false;
  }
  // The whole list is passed with a start index, so reported line numbers still count the header.
  if (!addLines(lines, 1, sourceName, error)) {
    panels_.clear();
    return false;
  }
  return true;
}

bool HelpLibrary::addLines(const QList<QByteArray> &lines, qsizetype first, const QString &sourceName,
                           QString *error) {
  auto fail = [&](qsizetype index, const QString &reason) {
    if (error)
      *error = QStringLiteral("%1:%2: %3").arg(sourceName).arg(index + 1).arg(reason);
    return false;
  };
  HelpPanel *current = nullptr;
  for (qsizetype i = first; i < lines.size(); ++i) {
    QString line = QString::fromLatin1(lines[i]);
    if (line.endsWith(u'\r'))
      line.chop(1);
    // Skipped before anything is added, so a comment inside a paragraph does not split it.
    if (line.startsWith(u'#'))
      continue;
    if (line.startsWith(QLatin1String("= "))) {
      QString heading = line.mid(2).trimmed();
      // "= 120 Opening a game" gives number 120 and the rest as title; "= 120" alone gives an
      // empty title.
      qsizetype blank = heading.indexOf(u' ');
      bool ok = false;
      int number = heading.left(blank < 0 ? heading.size() : blank).toInt(&ok);
      if (!ok || number <= 0)
        return fail(i, QStringLiteral("bad panel number"));
      // One build adds its sources to the same panels_, so a number used in two of them is caught
      // too.
      if (panels_.count(number))
        return fail(i, QStringLiteral("panel %1 twice").arg(number));
      current = &panels_[number];
      current->number = number;
      current->title = blank < 0 ? QString() : heading.mid(blank + 1).trimmed();
      current->source = sourceName;
    } else if (current) {
      // Asks textLines and not text, because a blank first line leaves text empty.
      if (!current->textLines.empty())
        current->text += u'\n';
      current->text += line;
      current->textLines.push_back(int(i + 1));
    } else if (!line.trimmed().isEmpty()) {
      return fail(i, QStringLiteral("text outside a panel"));
    }
  }
  for (auto &[number, entry] : panels_)
    trimBlankLines(entry);
  return true;
}

const HelpPanel *HelpLibrary::panel(int number) const {
  auto found = panels_.find(number);
  return found == panels_.end() ? nullptr : &found->second;
}

QStringList HelpLibrary::problems() const {
  QStringList found;
  for (const auto &entry : panels_) {
    const HelpPanel &shown = entry.second;
    for (const Block &block : blocksOf(shown)) {
      auto report = [&](qsizetype position, const QString &what) {
        found << QStringLiteral("%1:%2: %3").arg(shown.source).arg(lineAt(block, position)).arg(what);
      };
      QString rest = block.text;
      for (QRegularExpressionMatchIterator links = linkPattern().globalMatch(block.text); links.hasNext();) {
        QRegularExpressionMatch link = links.next();
        // A number too large for int converts to 0, which addLines refuses as a panel number, so
        // that link is reported too.
        if (!panel(link.captured(1).toInt()))
          report(link.capturedStart(),
                 QStringLiteral("a link to panel %1, which does not exist").arg(link.captured(1)));
        // Blank the link out so that only stray braces remain.
        rest.replace(link.capturedStart(), link.capturedLength(), QString(link.capturedLength(), u' '));
      }
      // The blanks are as long as the links they replace, so positions in rest still fit
      // block.text.
      for (qsizetype at = 0; at < rest.size(); ++at)
        if (rest[at] == u'{' || rest[at] == u'}')
          report(at, QStringLiteral("\"%1\" that is not part of a link {<panel> <text>}").arg(rest[at]));
    }
  }
  return found;
}

std::optional<QByteArray> HelpLibrary::build(const std::vector<HelpSource> &sources, QStringList &errors) {
  HelpLibrary library;
  QByteArray joined = kHeader + '\n';
  for (const HelpSource &source : sources) {
    QString error;
    // A source that fails does not end the loop, so one build can report errors from several
    // sources.
    if (!library.addLines(source.text.split('\n'), 0, source.name, &error))
      errors << error;
    joined += source.text;
    // Without a final line break, the next source's first line would be glued to this one and its
    // "= " heading lost.
    if (!joined.endsWith('\n'))
      joined += '\n';
  }
  errors << library.problems();
  if (!errors.isEmpty())
    return std::nullopt;
  return joined;
}

QString HelpLibrary::toHtml(const HelpPanel &panel) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(panel.title.toHtmlEscaped());
  bool inList = false;
  for (const Block &block : blocksOf(panel)) {
    // List tags are written only where the kind changes: paragraph, item, item, paragraph opens
    // one list before the first item and closes it after the second.
    if (block.item != inList)
      html += block.item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
    inList = block.item;
    html += (block.item ? QStringLiteral("<li>%1</li>") : QStringLiteral("<p>%1</p>"))
                .arg(inlineHtml(block.text));
  }
  // Closes a list that ends the panel, as no paragraph follows to do it.
  if (inList)
    html += QStringLiteral("</ul>");
  return html;
}

} // namespace zeblo::platform
