/*
 * Turns text stored under :/program/ in the Qt resources into strings, menus, accelerators, help
 * tables and images. A load function picks a file name, mostly from an id, reads it with
 * readResource and passes the text to its parser or to the SVG renderer. The script parsers share
 * scriptLines and quoted, and they skip lines they do not recognise. A file that cannot be opened
 * reads as empty text, so its loader gives an empty result and no error. The string table is
 * parsed once and kept; the other resources are read anew on each call.
 */
#include "shell/ui/ProgramResources.h"

#include <QFile>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function of the global
// namespace; used inside zeblo::ui it would not link.
static void initProgramResources() { Q_INIT_RESOURCE(program); }

namespace zeblo::ui {

namespace {

QString readResource(const QString &name) {
  // The local static registers the resources once, at the first read. Resources linked from a
  // static library need this, as their automatic registration can be dropped by the linker.
  static const bool initialised = (initProgramResources(), true);
  (void)initialised;
  QFile file(QStringLiteral(":/program/") + name);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromUtf8(file.readAll());
}

// The lines of a script without comments and blank lines.
QStringList scriptLines(const QString &text) {
  QStringList lines;
  for (const QString &raw : text.split(u'\n')) {
    // Trimming also removes the CR of a CRLF line end and the indentation, so nesting is marked by
    // END alone. A '#' counts as a comment only as the first character.
    QString line = raw.trimmed();
    if (!line.isEmpty() && !line.startsWith(u'#'))
      lines << line;
  }
  return lines;
}

// The quoted text starting at the first '"' of line, with \t, \n, \" and \\ resolved; the
// position after the closing quote goes to end.
QString quoted(const QString &line, qsizetype *end = nullptr) {
  QString text;
  // Without a quote, end keeps the value the caller gave it.
  qsizetype i = line.indexOf(u'"');
  if (i < 0)
    return text;
  for (++i; i < line.size() && line[i] != u'"'; ++i) {
    QChar c = line[i];
    // Stepping over the escaped character here keeps \" from ending the loop as a closing quote. A
    // backslash at the very end of the line stays as it is.
    if (c == u'\\' && i + 1 < line.size()) {
      QChar next = line[++i];
      c = next == u't' ? QChar(u'\t') : next == u'n' ? QChar(u'\n') : next;
    }
    text += c;
  }
  // For "F1" 5 the closing quote is at 3 and end becomes 4. When the closing quote is missing, end
  // lies past the line and mid(end) is empty.
  if (end)
    *end = i + 1;
  return text;
}

// Reads one menu level from lines[at] and leaves at behind its END. The cursor is shared by all
// levels, so the outer level goes on where the inner one stopped.
std::vector<platform::MenuItem> parseMenuItems(const QStringList &lines, qsizetype &at) {
  std::vector<platform::MenuItem> items;
  while (at < lines.size()) {
    const QString &line = lines[at++];
    // scriptLines leaves no blank lines, so words[0] exists.
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words[0] == u"END")
      break;
    if (words[0] == u"SEPARATOR") {
      items.push_back(platform::MenuItem::separator());
    } else if (words[0] == u"ITEM" && words.size() >= 3) {
      items.emplace_back(words[1].toInt(), quoted(line));
    } else if (words[0] == u"SUBMENU" && words.size() >= 3) {
      int id = words[1].toInt();
      QString text = quoted(line);
      // The nested call consumes the lines up to the submenu's own END before the item is added.
      items.emplace_back(id, text, parseMenuItems(lines, at));
    }
  }
  return items;
}

} // namespace

// A later line with the same id replaces the earlier one.
std::map<int, QString> parseStringTable(const QString &text) {
  std::map<int, QString> strings;
  for (const QString &line : scriptLines(text)) {
    bool ok = false;
    int id = line.section(u' ', 0, 0).toInt(&ok);
    if (ok)
      strings[id] = quoted(line);
  }
  return strings;
}

std::vector<platform::MenuItem> parseMenu(const QString &text) {
  QStringList lines = scriptLines(text);
  qsizetype at = 0;
  return parseMenuItems(lines, at);
}

std::vector<platform::Accelerator> parseAccelerators(const QString &text) {
  std::vector<platform::Accelerator> entries;
  for (const QString &line : scriptLines(text)) {
    qsizetype end = 0;
    QString key = quoted(line, &end);
    bool ok = false;
    int id = line.mid(end).trimmed().toInt(&ok);
    if (ok)
      entries.push_back({QKeySequence(key, QKeySequence::PortableText), id});
  }
  return entries;
}

// subtable remembers which HELPSUBTABLE the following two-word lines belong to; 0 means none, and
// such lines are then ignored.
HelpTables parseHelpTables(const QString &text) {
  HelpTables tables;
  int subtable = 0;
  for (const QString &line : scriptLines(text)) {
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words[0] == u"HELPTABLE" || words[0] == u"END") {
      subtable = 0;
    } else if (words[0] == u"HELPITEM" && words.size() == 4) {
      tables.table.push_back({words[1].toInt(), words[2].toInt(), words[3].toInt()});
    } else if (words[0] == u"HELPSUBTABLE" && words.size() == 2) {
      subtable = words[1].toInt();
      // Creates the entry at once, so a subtable without items is still present in the map.
      tables.items[subtable];
    } else if (subtable && words.size() == 2) {
      tables.items[subtable][words[0].toInt()] = words[1].toInt();
    }
  }
  return tables;
}

std::optional<QString> loadProgramString(int id) {
  static const std::map<int, QString> strings = parseStringTable(readResource(QStringLiteral("strings.rc")));
  auto found = strings.find(id);
  if (found == strings.end())
    return std::nullopt;
  return found->second;
}

// A missing id gives a null string here; use loadProgramString where absence must be told from
// empty text.
QString programString(int id) { return loadProgramString(id).value_or(QString()); }

std::vector<platform::MenuItem> loadMenu(int id) {
  return parseMenu(readResource(QStringLiteral("menu_%1.rc").arg(id)));
}

std::vector<platform::Accelerator> loadAccelerators(int id) {
  return parseAccelerators(readResource(QStringLiteral("accelerators_%1.rc").arg(id)));
}

HelpTables loadHelpTables() { return parseHelpTables(readResource(QStringLiteral("helptables.rc"))); }

QByteArray loadDialogTemplateText(int id) {
  return readResource(QStringLiteral("dialog_%1.dlg").arg(id)).toLatin1();
}

QByteArray loadBitmapSvg(int id) { return readResource(QStringLiteral("bitmap_%1.svg").arg(id)).toUtf8(); }

QPixmap renderBitmap(int id, const QSize &size, qreal devicePixelRatio) {
  QSvgRenderer renderer(loadBitmapSvg(id));
  if (!renderer.isValid())
    return QPixmap();
  QSize logical = size.isValid() ? size : renderer.defaultSize();
  // The pixmap is sized in device pixels but painted in logical ones: 100 x 50 at ratio 2 has 200
  // x 100 pixels.
  QPixmap pixmap(logical * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  // A new pixmap has undefined content, so it is cleared before the SVG is drawn over it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
  return pixmap;
}

QIcon frameIcon() {
  QSvgRenderer renderer(readResource(QStringLiteral("frame_icon.svg")).toUtf8());
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

} // namespace zeblo::ui
