/*
 * Turns WindowMessage values into calls of the virtual entries, at once through send or from the
 * event loop through post. A sent close and the widget's own close event share closeConfirmed_, so
 * onClose is asked once for each request.
 */
#include "platform/Window.h"

#include "platform/Control.h"

#include <QEvent>
#include <QMetaObject>

namespace zeblo::platform {

namespace {

// Sends Enter events of a control to its window's onPointer entry.
class PointerWatcher : public QObject {
public:
  PointerWatcher(Window *window, QWidget *control) : QObject(control), window_(window) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Enter)
      window_->onPointer(controlId(watched));
    // Only observes: the control still gets the event.
    return false;
  }

private:
  Window *window_;
};

} // namespace

intptr_t Window::send(const WindowMessage &message) {
  switch (message.kind) {
  case MessageKind::Command:
    onCommand(message.id);
    return 0;
  case MessageKind::Control:
    onControl(message.id, message.code);
    return 0;
  case MessageKind::Close:
    if (!onClose())
      return 0;
    // widget()->close() leads to the widget's close event, whose acceptCloseEvent must pass
    // without a second onClose. The flag is cleared afterwards so the next request asks again.
    closeConfirmed_ = true;
    widget()->close();
    closeConfirmed_ = false;
    return 1;
  case MessageKind::Help:
    onHelp(message.id);
    return 0;
  case MessageKind::Pointer:
    onPointer(message.id);
    return 0;
  case MessageKind::Scroll:
    onScroll(message.id, ScrollCode(message.code), int(message.param));
    return 0;
  case MessageKind::User:
    return onUser(message.id, message.param);
  }
  return 0;
}

void Window::post(const WindowMessage &message) {
  QMetaObject::invokeMethod(
      widget(), [this, message] { send(message); }, Qt::QueuedConnection);
}

void Window::watchPointer(QWidget *control) {
  // The control is the watcher's parent and deletes it.
  control->installEventFilter(new PointerWatcher(this, control));
}

bool Window::acceptCloseEvent() { return closeConfirmed_ || onClose(); }

} // namespace zeblo::platform
