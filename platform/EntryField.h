// Entry fields and multi-line edits: a text limit, a read-only state and a changed flag that is
// set by every change of the text (by the user or the program) and can be queried and reset.
// Both notify (signal notification) Changed, SetFocus and KillFocus.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstddef>

namespace zeblo::platform {

class EntryField : public QLineEdit {
  Q_OBJECT
public:
  explicit EntryField(QWidget *parent = nullptr);

  void setTextLimit(int limit) { setMaxLength(limit); }
  bool isChanged() const { return changed_; }
  void resetChanged() { changed_ = false; }

signals:
  void notification(int code);

protected:
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  bool changed_ = false;
};

class MultiLineEdit : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit MultiLineEdit(QWidget *parent = nullptr);

  // At most this many characters; longer texts (typed, pasted, set or imported) are cut.
  void setTextLimit(int limit);
  int textLimit() const { return limit_; }
  bool isChanged() const { return changed_; }
  void resetChanged() { changed_ = false; }

  // The height that shows exactly `lines` whole lines of the control's font and nothing of the
  // next: its frame, the document's margin above the first line, and the lines.
  int heightForLines(int lines) const;

  // Puts size bytes of single-byte text (Latin-1) at the end of the text; line ends may be
  // LF or CR LF.
  void importText(const char *bytes, size_t size);
  // Copies at most size bytes of the whole text (Latin-1, lines ending in LF) into buffer and
  // returns how many were written. No NUL is added.
  size_t exportText(char *buffer, size_t size) const;

signals:
  void notification(int code);

protected:
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void enforceLimit();

  int limit_ = 0; // 0: none
  bool changed_ = false;
  bool enforcing_ = false;
};

} // namespace zeblo::platform
