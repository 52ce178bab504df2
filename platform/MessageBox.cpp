/*
 * Asks the user a question in a modal QMessageBox, or lets a test script answer in its place.
 * showMessage looks for an active script first; without one it builds the box, waits, and maps the
 * pressed button back to a MessageAnswer. Scripts form a stack through activeScript and previous_.
 * offersAnswer is the rule for which answers fit a set of buttons, and both safeAnswer and the
 * scripts rely on it.
 */
#include "platform/MessageBox.h"

#include "platform/Text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace zeblo::platform {

namespace {

// The newest living script, null when boxes are really shown.
MessageBoxScript *activeScript = nullptr;

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
  case MessageIcon::Error:
    return QMessageBox::Critical;
  case MessageIcon::Warning:
    return QMessageBox::Warning;
  case MessageIcon::Information:
    return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
  switch (buttons) {
  case MessageButtons::Ok:
    return QMessageBox::Ok;
  case MessageButtons::Cancel:
    return QMessageBox::Cancel;
  case MessageButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case MessageButtons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case MessageButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

MessageAnswer answerOf(int button, MessageButtons buttons) {
  switch (button) {
  case QMessageBox::Ok:
    return MessageAnswer::Ok;
  case QMessageBox::Yes:
    return MessageAnswer::Yes;
  case QMessageBox::No:
    return MessageAnswer::No;
  case QMessageBox::Cancel:
    return MessageAnswer::Cancel;
  default:
    // A Yes/No box closed this way answers No, an OK box OK.
    return safeAnswer(buttons); // closed by the window manager
  }
}

// qFatal ends the program, so take() goes on to its fallback answer only when another handler has
// been set.
void abortTest(const ShownMessage &shown) {
  qFatal("Message box that no test script answers: title \"%s\", text \"%s\"", shown.message.title.c_str(),
         shown.message.text.c_str());
}

} // namespace

bool offersAnswer(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
  case MessageButtons::Ok:
    return answer == MessageAnswer::Ok;
  case MessageButtons::Cancel:
    return answer == MessageAnswer::Cancel;
  case MessageButtons::OkCancel:
    return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
  case MessageButtons::YesNo:
    return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
  case MessageButtons::YesNoCancel:
    // Excludes only Ok, so a value added to MessageAnswer would count as offered here.
    return answer != MessageAnswer::Ok;
  }
  return false;
}

MessageAnswer safeAnswer(MessageButtons buttons) {
  // The order is the preference: Yes/No/Cancel gives Cancel, Yes/No gives No, and OK is taken only
  // when neither is offered.
  for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Ok})
    if (offersAnswer(buttons, answer))
      return answer;
  return MessageAnswer::Ok;
}

namespace {

// The box is at least as wide as its title and the title bar's buttons, so that the window
// manager shows the whole title. QMessageBox sizes itself from its layout, so the width goes in
// as a spacer under its contents.
void keepTitleWhole(QMessageBox &box) {
  constexpr int kTitleBarButtons = 120; // icon, minimize, maximize, close and the bar's margins
  // A title 300 pixels wide asks for 420.
  const int width =
      QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  // The spacer goes into a new last row across all columns, with no height of its own. The layout
  // takes ownership of it. With a layout that is not a grid the box keeps its usual width.
  if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

MessageAnswer showMessage(QWidget *owner, const Message &message) {
  if (MessageBoxScript *script = MessageBoxScript::active())
    return script->take(owner, message);
  QMessageBox box(qtIcon(message.icon), fromLatin1(message.title), fromLatin1(message.text),
                  qtButtons(message.buttons), owner);
  // Otherwise Qt guesses the format, and a text that looks like HTML would lose its tags.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // Needs the title already set, and must come before exec() lays out and shows the box.
  keepTitleWhole(box);
  return answerOf(box.exec(), message.buttons);
}

MessageAnswer showMessage(QWidget *owner, const std::string &text, const std::string &title, MessageIcon icon,
                          MessageButtons buttons) {
  return showMessage(owner, Message{text, title, icon, buttons});
}

// previous_ takes the old script in the initializer list, before the body replaces it.
MessageBoxScript::MessageBoxScript(std::initializer_list<MessageAnswer> answers)
    : answers_(answers), unscripted_(abortTest), previous_(activeScript) {
  activeScript = this;
}

// Scripts must end in the reverse order of their creation, as nested local variables do; otherwise
// activeScript would go back to the wrong one.
MessageBoxScript::~MessageBoxScript() { activeScript = previous_; }

MessageBoxScript *MessageBoxScript::active() { return activeScript; }

QList<Message> MessageBoxScript::messages() const {
  QList<Message> result;
  for (const ShownMessage &shown : shown_)
    result.append(shown.message);
  return result;
}

MessageAnswer MessageBoxScript::take(QWidget *owner, const Message &message) {
  // Recorded before the answer is checked, so the handler gets this entry and shown() also lists
  // boxes that no answer fitted.
  shown_.append(ShownMessage{message, owner});
  // A misfit answer stays in the queue. With Yes scripted, an OK/Cancel box runs the handler and
  // returns Cancel, and Yes is still there for the next box.
  if (answers_.empty() || !offersAnswer(message.buttons, answers_.front())) {
    unscripted_(shown_.back());
    return safeAnswer(message.buttons);
  }
  MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

} // namespace zeblo::platform
