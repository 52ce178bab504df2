// Message boxes: one call with owner, text, title, buttons and icon, returning the button
// pressed. The box is application-modal. Texts are single-byte (Latin-1) and shown exactly.
#pragma once

#include "base/Message.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <initializer_list>

namespace zeblo::platform {

MessageAnswer showMessage(QWidget *owner, const Message &message);
MessageAnswer showMessage(QWidget *owner, const std::string &text, const std::string &title, MessageIcon icon,
                          MessageButtons buttons);

// The answer that changes nothing: Cancel when the box has it, else No, else OK.
MessageAnswer safeAnswer(MessageButtons buttons);
bool offersAnswer(MessageButtons buttons, MessageAnswer answer);

struct ShownMessage {
  Message message;
  QPointer<QWidget> owner;
};

// Test hook. While an instance lives, every box is recorded instead of shown and answered with
// the next scripted answer. A box with no answer left, or whose buttons do not offer the scripted
// answer, is a test failure: the unscripted handler runs (by default it aborts the test with the
// box's title and text) and the box then takes its safe answer. Instances nest; the newest wins.
class MessageBoxScript {
public:
  using Handler = std::function<void(const ShownMessage &)>;

  MessageBoxScript(std::initializer_list<MessageAnswer> answers = {});
  ~MessageBoxScript();
  MessageBoxScript(const MessageBoxScript &) = delete;
  MessageBoxScript &operator=(const MessageBoxScript &) = delete;

  void answer(MessageAnswer answer) { answers_.push_back(answer); }
  const QList<ShownMessage> &shown() const { return shown_; }
  // The messages alone, for comparing with expected ones.
  QList<Message> messages() const;
  int unanswered() const { return int(answers_.size()); }
  void setUnscriptedHandler(Handler handler) { unscripted_ = std::move(handler); }

  MessageAnswer take(QWidget *owner, const Message &message);
  static MessageBoxScript *active();

private:
  std::deque<MessageAnswer> answers_;
  QList<ShownMessage> shown_;
  Handler unscripted_;
  MessageBoxScript *previous_;
};

} // namespace zeblo::platform
