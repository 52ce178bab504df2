#include "platform/HelpLibrary.h"

#include "platform/AtomicFile.h"

#include <QList>
#include <QRegularExpression>

namespace zeblo::platform {

namespace {
const QByteArray kHeader = "ZEBLO help library 1";
}

bool HelpLibrary::load(const QString &path) {
  QByteArray text;
  return readWholeFile(path, text).ok && parse(text);
}

bool HelpLibrary::parse(const QByteArray &text, QString *error) {
  auto fail = [&](const QString &reason) {
    panels_.clear();
    if (error)
      *error = reason;
    return false;
  };
  panels_.clear();
  QList<QByteArray> lines = text.split('\n');
  if (lines.isEmpty() || lines.front().trimmed() != kHeader)
    return fail(QStringLiteral("not a help library"));
  HelpPanel *current = nullptr;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QString line = QString::fromLatin1(lines[i]);
    if (line.endsWith(u'\r'))
      line.chop(1);
    if (line.startsWith(QLatin1String("= "))) {
      QString heading = line.mid(2).trimmed();
      qsizetype blank = heading.indexOf(u' ');
      bool ok = false;
      int number = heading.left(blank < 0 ? heading.size() : blank).toInt(&ok);
      if (!ok || number <= 0)
        return fail(QStringLiteral("line %1: bad panel number").arg(i + 1));
      if (panels_.count(number))
        return fail(QStringLiteral("panel %1 twice").arg(number));
      current = &panels_[number];
      current->number = number;
      current->title = blank < 0 ? QString() : heading.mid(blank + 1).trimmed();
    } else if (current) {
      current->text += line + u'\n';
    } else if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) {
      return fail(QStringLiteral("line %1: text outside a panel").arg(i + 1));
    }
  }
  for (auto &[number, panel] : panels_)
    panel.text = panel.text.trimmed();
  return true;
}

const HelpPanel *HelpLibrary::panel(int number) const {
  auto found = panels_.find(number);
  return found == panels_.end() ? nullptr : &found->second;
}

QString HelpLibrary::toHtml(const HelpPanel &panel) {
  static const QRegularExpression link(QStringLiteral("\\{(\\d+) ([^}]*)\\}"));
  QString html = QStringLiteral("<h2>%1</h2>").arg(panel.title.toHtmlEscaped());
  bool inList = false;
  QString paragraph;
  auto flush = [&] {
    if (!paragraph.isEmpty())
      html += QStringLiteral("<p>%1</p>").arg(paragraph);
    paragraph.clear();
  };
  for (const QString &raw : panel.text.split(u'\n')) {
    QString line = raw.trimmed().toHtmlEscaped();
    line.replace(link, QStringLiteral("<a href=\"panel:\\1\">\\2</a>"));
    bool item = raw.startsWith(QLatin1String("- "));
    if (item) {
      flush();
      if (!inList)
        html += QStringLiteral("<ul>");
      inList = true;
      html += QStringLiteral("<li>%1</li>").arg(line.mid(2));
      continue;
    }
    if (inList && (line.isEmpty() || !raw.startsWith(u' '))) {
      html += QStringLiteral("</ul>");
      inList = false;
    }
    if (line.isEmpty())
      flush();
    else
      paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
  }
  flush();
  if (inList)
    html += QStringLiteral("</ul>");
  return html;
}

} // namespace zeblo::platform
