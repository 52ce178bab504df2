// Accelerator tables keyed by command ids. A key pressed anywhere in the frame (or its child
// widgets) sends the command of the table's first entry for that key, ahead of menu mnemonics;
// a command whose menu item is disabled is not sent, as choosing the item could not send it.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <vector>

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace zeblo::platform {

class Window;

struct Accelerator {
  QKeySequence key; // one key combination, e.g. QKeySequence("Alt+Insert")
  int id = 0;
};

class AcceleratorTable : public QObject {
public:
  // menu: where disabled commands are looked up (may be null).
  AcceleratorTable(Window *receiver, std::vector<Accelerator> entries, QWidget *menu = nullptr);
  ~AcceleratorTable() override;

  // The command of the first entry for the key, 0 when none.
  int commandFor(const QKeyEvent *event) const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool belongsToFrame(QObject *watched) const;

  Window *receiver_;
  QPointer<QWidget> frame_;
  QPointer<QWidget> menu_;
  std::vector<Accelerator> entries_;
};

} // namespace zeblo::platform
