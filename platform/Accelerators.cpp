/*
 * Turns key presses into commands by filtering the events of the whole application, since the
 * focused child widget, not the frame, receives the key. Events of other windows pass through
 * untouched. A matching key arrives first as a shortcut override, which is claimed, and then as
 * the key press that sends the command.
 */
#include "platform/Accelerators.h"

#include "platform/Menu.h"
#include "platform/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zeblo::platform {

AcceleratorTable::AcceleratorTable(Window *receiver, std::vector<Accelerator> entries, QWidget *menu)
    : QObject(receiver->widget()), receiver_(receiver), frame_(receiver->widget()), menu_(menu),
      entries_(std::move(entries)) {
  qApp->installEventFilter(this);
}

AcceleratorTable::~AcceleratorTable() { qApp->removeEventFilter(this); }

int AcceleratorTable::commandFor(const QKeyEvent *event) const {
  // Without this mask a 5 on the keypad would not match an entry for the plain 5.
  Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  QKeyCombination pressed(modifiers, Qt::Key(event->key()));
  for (const Accelerator &entry : entries_)
    if (!entry.key.isEmpty() && entry.key[0] == pressed)
      return entry.id;
  return 0;
}

bool AcceleratorTable::belongsToFrame(QObject *watched) const {
  auto *widget = qobject_cast<QWidget *>(watched);
  return widget && frame_ && widget->window() == frame_;
}

bool AcceleratorTable::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
    return false;
  if (!belongsToFrame(watched))
    return false;
  auto *key = static_cast<QKeyEvent *>(event);
  int id = commandFor(key);
  if (id == 0)
    return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept(); // keeps Qt's shortcuts (menu mnemonics) from taking the key
    return true;
  }
  // A command without a menu or menu item is sent; a disabled one is dropped, yet its key is still
  // consumed.
  if (!menu_ || !findMenuItem(menu_, id) || isMenuItemEnabled(menu_, id))
    receiver_->onCommand(id);
  return true;
}

} // namespace zeblo::platform
