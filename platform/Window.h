// Windows with a procedure-like entry per message kind. A window class derives from a Qt
// widget (FrameWindow, TemplateDialog) and from Window, and overrides the entries it handles, so
// its code reads message by message: command by id, control notification by id and code, paint,
// size and move, close request, help, pointer over a control, scrolling, and messages of its own.
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace zeblo::platform {

enum class MessageKind { Command, Control, Close, Help, Pointer, Scroll, User };

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, SliderTrack, SliderPosition };

// One message for send() and post().
struct WindowMessage {
  MessageKind kind = MessageKind::Command;
  int id = 0;   // command, control or user message id
  int code = 0; // notification code, scroll code
  intptr_t param = 0;

  static WindowMessage command(int id) { return {MessageKind::Command, id, 0, 0}; }
  static WindowMessage control(int id, int code) { return {MessageKind::Control, id, code, 0}; }
  static WindowMessage close() { return {MessageKind::Close, 0, 0, 0}; }
  static WindowMessage user(int id, intptr_t param = 0) { return {MessageKind::User, id, 0, param}; }
};

class Window {
public:
  virtual ~Window() = default;

  // The widget this window is.
  virtual QWidget *widget() = 0;

  virtual void onCommand(int id) { (void)id; }
  virtual void onControl(int id, int code) { (void)id, (void)code; }
  virtual void onPaint(QPainter &painter) { (void)painter; }
  virtual void onSize(const QSize &size) { (void)size; }
  virtual void onMove() {}
  // A close request (system menu, title-bar button, Alt+F4, or sent): false keeps the window.
  virtual bool onClose() { return true; }
  // Help asked for the control or item id (0: the window itself).
  virtual void onHelp(int id) { (void)id; }
  // The pointer is over the child control id.
  virtual void onPointer(int id) { (void)id; }
  virtual void onScroll(int id, ScrollCode code, int position) { (void)id, (void)code, (void)position; }
  virtual intptr_t onUser(int id, intptr_t param) { return (void)id, (void)param, 0; }

  // Questions of the help manager: the keys-help panel (0: none), extended help that the help
  // table does not define, and an item without a panel (true: handled, else extended help shows).
  virtual int keysHelpPanel() { return 0; }
  virtual void onExtendedHelpUndefined() {}
  virtual bool onHelpSubitemNotFound(int id) { return (void)id, false; }

  // Runs the entry at once and returns its result (close: 1 when the window closed).
  intptr_t send(const WindowMessage &message);
  // Queues the message to the event loop; it is dropped when the window is gone by then.
  void post(const WindowMessage &message);

  // Reports the pointer entering this control to onPointer (controls built from templates are
  // watched already).
  void watchPointer(QWidget *control);

protected:
  // For the Qt close event of the widget: true when the close may go ahead.
  bool acceptCloseEvent();

private:
  bool closeConfirmed_ = false;
};

} // namespace zeblo::platform
