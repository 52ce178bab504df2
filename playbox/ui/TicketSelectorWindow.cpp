/*
 * Shows one ticket in a row of spin fields and turns the Execute command into a new, altered or
 * removed ticket, depending on the mode fixed at construction. The constructor lays out the
 * fields, then setUpFields() loads them from the document and runs again after a successful
 * command or a change of the ticket number. Edits by the user arrive in onControl(), which sets
 * modified_; alter() does nothing without it. settingUp_ marks changes made by the code itself,
 * and quitting_ keeps the PlayBox from being told twice that the window closed.
 */
#include "playbox/ui/TicketSelectorWindow.h"

#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/TicketBuilderWindow.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace zeblo::ui {

namespace {

constexpr int kSpinWidth = 60, kSpinHeight = 23, kCaptionHeight = 17;

// Count is 300 and the number fields run from 301 to 310, then go on at 322 (index 12), because
// 311 to 321 belong to the captions of fields 1 to 11.
int spinId(unsigned index) { return index == 0 ? 338 : index < 12 ? int(299 + index) : int(310 + index); }
int captionId(unsigned index) { return index == 0 ? 339 : index < 12 ? int(310 + index) : int(312 + index); }
QString caption(unsigned index) {
  return index == 0   ? QStringLiteral("Ticket")
         : index == 1 ? QStringLiteral("Count")
                      : QStringLiteral("Zeb%1").arg(index - 1);
}
// Top-left corner of field index, from the client's top left: indexes 0 to 6 in the first row,
// the rest in a second row under "Zeb1".
QPoint fieldCorner(unsigned index) {
  // Columns are 62 apart: index 6 is at x 376 in the first row, and index 7 starts the second row
  // at x 128, the column of index 2.
  return index < 7 ? QPoint(4 + 62 * int(index), 46) : QPoint(128 + 62 * int(index - 7), 92);
}

// The number counts from 1 and isn't checked here, so the caller must keep it between 1 and the
// ticket count.
const TicketRecord &recordOf(const TicketImage &image, unsigned number) {
  return ticketRecords(image)[number - 1];
}

} // namespace

TicketSelectorWindow::TicketSelectorWindow(PlayBox &playBox, unsigned mode)
    : ToolWindow(playBox, 7,
                 programString(mode == selector::AlterTicket    ? 67
                               : mode == selector::RemoveTicket ? 68
                                                                : 66),
                 "MANUALSWP"),
      mode_(mode), numberFields_(numberFields(playBox.program().game.gameImage.view())) {
  // The window deletes itself once closed, so nothing may use it after quit() has returned to the
  // event loop.
  setAttribute(Qt::WA_DeleteOnClose);
  // Two more than the number fields, for Ticket and Count.
  const unsigned fields = fieldCount() + 2;
  SelectorSize size = selectorSize(fieldCount());
  // Rows of more than five number fields reach further right than the listed width.
  int right = 0, bottom = 0;
  // Finds the space the fields take. Five number fields end at index 6, giving right = 376 + 60 +
  // 4 = 440 and bottom = 46 + 17 + 23 + 6 = 92; a sixth opens the second row and raises bottom to
  // 138.
  for (unsigned i = 0; i < fields; ++i) {
    right = std::max(right, fieldCorner(i).x() + kSpinWidth + 4);
    bottom = std::max(bottom, fieldCorner(i).y() + kCaptionHeight + kSpinHeight + 6);
  }
  const int width = std::max(size.width, right);
  const int clientHeight = bottom; // the frame keeps its listed height; the controls fit in it
  addImageButton(800, 800, 1, clientHeight - 42, false);
  addImageButton(801, 801, 43, clientHeight - 42, false);
  addImageButton(802, 802, 85, clientHeight - 42, true);
  for (unsigned i = 0; i < fields; ++i) {
    QPoint corner = fieldCorner(i);
    // fieldCorner() measures down from the top, but addLabel() and addSpin() want the distance of
    // the control's lower edge from the client's bottom. With a client height of 92 and a corner
    // at 46, the caption goes to 92 - 46 - 17 = 29 and the spin below it to 6.
    QLabel *label = addLabel(0, caption(i), corner.x(), clientHeight - corner.y() - kCaptionHeight,
                             kSpinWidth, kCaptionHeight);
    label->setObjectName(QStringLiteral("caption%1").arg(captionId(i)));
    platform::SpinButton *spin =
        addSpin(spinId(i), corner.x(), clientHeight - corner.y() - kCaptionHeight - kSpinHeight, kSpinWidth);
    label->setBuddy(spin);
    spin->installEventFilter(this);
    spins_.push_back(spin);
  }
  place(4, 4, width, std::max(size.height, clientHeight + menuHeight()), true);
  FlyoverContext context = playBox.flyoverContext();
  context.selectorMode = mode_;
  describeImageButtons(context);
  if (mode_ != selector::ManualEntry) {
    // Alter and Remove start on the last ticket.
    settingUp_ = true;
    const int count = int(playBox.tickets().ticketCount());
    spins_[0]->setLimits(1, count);
    spins_[0]->setCurrentValue(count);
    settingUp_ = false;
  }
  // Runs last, since it needs the spins and, for Alter and Remove, the ticket number chosen above.
  setUpFields();
}

unsigned TicketSelectorWindow::mode() const { return mode_; }

std::vector<unsigned> TicketSelectorWindow::numberValues() const {
  std::vector<unsigned> values;
  // Skips Ticket and Count, so the values line up with numberFields_.
  for (size_t i = 2; i < spins_.size(); ++i)
    values.push_back(unsigned(spins_[i]->currentValue()));
  return values;
}

void TicketSelectorWindow::enableExecute(bool enabled) {
  if (QToolButton *b = imageButton(800))
    b->setEnabled(enabled);
  enableMenuItem(800, enabled);
}

void TicketSelectorWindow::focusFirst() {
  if (mode_ == selector::ManualEntry && spins_.size() > 2)
    spins_[2]->setFocus();
  else
    spins_[0]->setFocus();
}

int TicketSelectorWindow::indexOf(int id) const {
  for (size_t i = 0; i < spins_.size(); ++i)
    if (spinId(unsigned(i)) == id)
      return int(i);
  return -1;
}

// A widget inside a spin counts as that spin. When no spin has the focus the answer is 0, the same
// as for Ticket.
int TicketSelectorWindow::focusIndex() const {
  const QWidget *focused = focusWidget();
  for (size_t i = 0; i < spins_.size(); ++i)
    if (focused && (spins_[i] == focused || spins_[i]->isAncestorOf(focused)))
      return int(i);
  return 0;
}

// Loads the fields for the current mode: the lowest allowed numbers for a new ticket, or the
// stored numbers of the ticket that field 0 names. Remove locks all but the ticket number, so its
// fields only display. With no tickets in Alter or Remove the fields keep what they had.
void TicketSelectorWindow::setUpFields() {
  Program &program = playBox().program();
  const TicketImage &image = playBox().tickets().image();
  const unsigned count = playBox().tickets().ticketCount();
  const unsigned f = fieldCount();
  const GameView game = program.game.gameImage.view();
  // Only a game with one cage lets the count vary, from playMin up to the number of fields.
  // Otherwise both limits are equal and Count can't move.
  const int countLow = program.game.cageCount == 1 ? int(game.set(1).playMin) : int(f);
  settingUp_ = true;
  if (mode_ == selector::ManualEntry) {
    // A new ticket is appended, so it shows the number it will get: with 12 tickets in the file,
    // 13.
    spins_[0]->lock(int(count + 1));
    spins_[1]->setLimits(countLow, int(f));
    spins_[1]->setCurrentValue(int(f));
    for (unsigned k = 0; k < f; ++k) {
      spins_[2 + k]->setLimits(int(numberFields_[k].low), int(numberFields_[k].high));
      spins_[2 + k]->setCurrentValue(int(numberFields_[k].low));
    }
  } else if (count > 0) {
    // The list may have shrunk since the field was set: after ticket 10 of 10 is removed, the
    // field still says 10 and is brought down to 9.
    unsigned t = std::clamp(unsigned(spins_[0]->currentValue()), 1u, count);
    spins_[0]->setLimits(1, int(count));
    spins_[0]->setCurrentValue(int(t));
    const TicketRecord &ticket = recordOf(image, t);
    std::vector<unsigned> numbers = ticketFieldNumbers(ticket, program.game.cageCount, f);
    if (mode_ == selector::AlterTicket) {
      spins_[1]->setLimits(countLow, int(f));
      spins_[1]->setCurrentValue(int(ticket.count));
    } else {
      spins_[1]->lock(int(ticket.count));
    }
    for (unsigned k = 0; k < f; ++k) {
      if (mode_ == selector::AlterTicket) {
        spins_[2 + k]->setLimits(int(numberFields_[k].low), int(numberFields_[k].high));
        spins_[2 + k]->setCurrentValue(int(numbers[k]));
      } else {
        spins_[2 + k]->lock(int(numbers[k]));
      }
    }
  }
  settingUp_ = false;
  // The fields now match their source, so only a later edit by the user counts as a change.
  modified_ = false;
}

void TicketSelectorWindow::onControl(int id, int code) {
  // Filling the spins may raise notifications. Acting on them would start setUpFields() again from
  // within itself and mark the ticket as edited.
  if (settingUp_)
    return;
  const int index = indexOf(id);
  if (index < 0 || (code != platform::notify::ValueChanged && code != platform::notify::UpArrow &&
                    code != platform::notify::DownArrow))
    return;
  if (index == 0) {
    // Arrow notifications matter only for the other fields; here the reload waits for the value
    // itself to change.
    if (code != platform::notify::ValueChanged)
      return;
    if (mode_ == selector::ManualEntry) {
      settingUp_ = true;
      spins_[0]->lock(int(playBox().tickets().ticketCount() + 1));
      settingUp_ = false;
    } else {
      // Another ticket number replaces the shown fields, and edits not yet executed are lost.
      setUpFields();
    }
    return;
  }
  modified_ = true; // Count or a number; the spins keep their values inside their limits
}

void TicketSelectorWindow::onCommand(int id) {
  switch (id) {
  case 332:
    spins_[0]->setFocus();
    break;
  case 328:
    spins_[1]->setFocus();
    break;
  case 330:
    if (spins_.size() > 2)
      spins_[2]->setFocus();
    break;
  case 800:
    // The button's state also guards the menu command, so enableExecute(false) stops both.
    if (QToolButton *b = imageButton(800); b && b->isEnabled())
      execute();
    break;
  case 801:
    quit();
    break;
  case 802:
    onHelp(802);
    break;
  default:
    break;
  }
}

void TicketSelectorWindow::execute() {
  const unsigned number = unsigned(spins_[0]->currentValue());
  switch (mode_) {
  case selector::ManualEntry:
    // Only a successful entry resets the fields and moves on to the next ticket number; after a
    // refusal the typed numbers stay for correction.
    if (playBox().generateTickets(this, GenerateMode::Manual, 1, unsigned(spins_[1]->currentValue()),
                                  numberValues(), 800)) {
      setUpFields();
      if (spins_.size() > 2)
        spins_[2]->setFocus();
    }
    break;
  case selector::AlterTicket:
    alter(number);
    break;
  case selector::RemoveTicket:
    remove(number);
    break;
  default:
    break;
  }
}

void TicketSelectorWindow::alter(unsigned number) {
  // Executing on an untouched ticket leaves the document unchanged.
  if (!modified_)
    return;
  if (!playBox().tickets().alter(this, number, unsigned(spins_[1]->currentValue()), numberValues())) {
    // The typed values stay in the fields, but Execute does nothing more until one of them is
    // changed.
    modified_ = false;
    return;
  }
  spins_[0]->setFocus();
  setUpFields();
}

void TicketSelectorWindow::remove(unsigned number) {
  TicketDocument &tickets = playBox().tickets();
  tickets.remove(number);
  // Nothing is left to show once the last ticket is gone, so the window closes instead of
  // reloading.
  if (tickets.ticketCount() == 0) {
    quit();
    return;
  }
  spins_[0]->setFocus();
  setUpFields();
}

void TicketSelectorWindow::onHelp(int) {
  help_.displayPanel(mode_ == selector::AlterTicket    ? 3141
                     : mode_ == selector::RemoveTicket ? 3142
                                                       : 3143,
                     this);
}

bool TicketSelectorWindow::onClose() {
  // When quit() started the close, the PlayBox has already been told.
  if (!quitting_) {
    quitting_ = true;
    playBox().toolWindowClosed(this);
  }
  return true;
}

void TicketSelectorWindow::quit() {
  if (quitting_)
    return;
  // Set before close(), so that onClose() doesn't report the window a second time.
  quitting_ = true;
  playBox().toolWindowClosed(this);
  close();
}

// Steps through the number fields only and wraps around. With five of them (indexes 2 to 6), down
// from 6 gives 7 and goes to 2, while up from 2 gives 1 and goes to 6. From Ticket or Count, down
// enters at the first and up at the last.
void TicketSelectorWindow::moveFocus(int step) {
  const int first = 2, last = int(spins_.size()) - 1;
  if (last < first)
    return;
  int index = focusIndex() + step;
  if (index > last || index < first)
    index = step > 0 ? first : last;
  spins_[size_t(index)]->setFocus();
}

bool TicketSelectorWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      // The focus moves on the release, once per keystroke however long the key is held. Press and
      // release are both swallowed, so the spin doesn't also step its value.
      if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
        moveFocus(key->key() == Qt::Key_Down ? 1 : -1);
      return true;
    }
  }
  // The base class must see the rest: its filter lays the controls out again when the client is
  // resized.
  return ToolWindow::eventFilter(watched, event);
}

} // namespace zeblo::ui
