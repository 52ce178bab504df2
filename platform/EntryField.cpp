#include "platform/EntryField.h"

#include "platform/Notifications.h"
#include "platform/Text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zeblo::platform {

EntryField::EntryField(QWidget *parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    changed_ = true;
    emit notification(notify::Changed);
  });
}

void EntryField::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  emit notification(notify::SetFocus);
}

void EntryField::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  emit notification(notify::KillFocus);
}

MultiLineEdit::MultiLineEdit(QWidget *parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (enforcing_)
      return;
    enforceLimit();
    changed_ = true;
    emit notification(notify::Changed);
  });
}

int MultiLineEdit::heightForLines(int lines) const {
  // A line as the plain text layout steps them: its leading included.
  QTextLayout layout(QStringLiteral("0"), font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  layout.endLayout();
  // The document's margin is kept above the first line only: the viewport does not clip the
  // margin below the last, which would show the top of the next line.
  const int margin = int(std::ceil(document()->documentMargin()));
  return 2 * frameWidth() + margin + int(std::ceil(lines * line.height()));
}

void MultiLineEdit::setTextLimit(int limit) {
  limit_ = std::max(0, limit);
  enforceLimit();
}

void MultiLineEdit::enforceLimit() {
  if (limit_ == 0 || document()->characterCount() - 1 <= limit_)
    return;
  enforcing_ = true;
  QTextCursor cursor(document());
  cursor.setPosition(limit_);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  enforcing_ = false;
}

void MultiLineEdit::importText(const char *bytes, size_t size) {
  QString text = QString::fromLatin1(bytes, qsizetype(size));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
}

size_t MultiLineEdit::exportText(char *buffer, size_t size) const {
  std::string text = toLatin1(toPlainText());
  size_t count = std::min(size, text.size());
  std::copy_n(text.data(), count, buffer); // the bytes only, as an export gives them: no NUL
  return count;
}

void MultiLineEdit::focusInEvent(QFocusEvent *event) {
  QPlainTextEdit::focusInEvent(event);
  emit notification(notify::SetFocus);
}

void MultiLineEdit::focusOutEvent(QFocusEvent *event) {
  QPlainTextEdit::focusOutEvent(event);
  emit notification(notify::KillFocus);
}

} // namespace zeblo::platform
