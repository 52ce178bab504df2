/*
 * Lets the user choose how many tickets to make, how many numbers go on each, and the method, then
 * hands the request on. The constructor lays out the controls; showBuilder fits the Each Ticket
 * range to the current game before the window is used. Execute sends the two counts to the
 * PlayBox's generateTickets for Random, or opens the ticket selector for Manual. Quit and closing
 * both only hide the window, so shown_ records whether the user has it open and showBuilder can
 * tell a fresh opening from a repeated one.
 */
#include "playbox/ui/TicketBuilderWindow.h"

#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "playbox/core/TicketPlan.h"
#include "playbox/core/TicketSelector.h"
#include "playbox/ui/BucketWindow.h"
#include "playbox/ui/PlayBox.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace zeblo::ui {

namespace {
constexpr int kHelpPanel = 3070;
constexpr int kTotal = 233, kEach = 234, kRandom = 334, kManual = 333, kExecute = 252;
} // namespace

TicketBuilderWindow::TicketBuilderWindow(PlayBox &playBox)
    : ToolWindow(playBox, 5, programString(69), "TICKETSWP") {
  const int h = spinHeight();
  addImageButton(kExecute, 3356, 6, 2, false);
  addImageButton(249, 3362, 48, 2, false);
  addImageButton(250, 3372, 90, 2, true);
  random_ = addControl(new QRadioButton(QStringLiteral("Random"), client()), kRandom, 6, h + 49, 105, h);
  manual_ = addControl(new QRadioButton(QStringLiteral("Manual"), client()), kManual, 6, 48, 105, h);
  // Clicks on either radio button are passed on as a control notification, so that the button
  // descriptions follow the method.
  for (QRadioButton *radio : {random_, manual_}) {
    whiteText(radio);
    int id = radio == random_ ? kRandom : kManual;
    connect(radio, &QRadioButton::clicked, this, [this, id] { onControl(id, platform::notify::Clicked); });
  }
  // Positions are multiples of the spin height h, with each label right under its field. With h =
  // 20, Each Ticket is at 93 with its label at 113, and Total Tickets at 136 with its label at
  // 156.
  total_ = addSpin(kTotal, 6, 4 * h + 56, 63);
  each_ = addSpin(kEach, 6, 2 * h + 53, 63);
  addLabel(253, QStringLiteral("Total Tickets"), 6, 5 * h + 56, 126, h)->setBuddy(total_);
  addLabel(254, QStringLiteral("Each Ticket"), 6, 3 * h + 53, 126, h)->setBuddy(each_);
  // Only the total has fixed limits; the Each Ticket limits depend on the game and are set in
  // showBuilder.
  total_->setLimits(1, 1500);
  total_->setCurrentValue(20);
  // Made while the Winners Circle is open, Execute starts disabled as the open window wants.
  enableExecute(!playBox.winnersCircle());
  place(412, 1, 139, 2 * menuHeight() + 6 * h + 59, false);
}

// Random is whatever is not Manual, so it also holds before either button has been checked.
bool TicketBuilderWindow::randomSelected() const { return !manual_->isChecked(); }

void TicketBuilderWindow::enableExecute(bool enabled) {
  if (QToolButton *b = imageButton(kExecute))
    b->setEnabled(enabled);
  enableMenuItem(3356, enabled);
}

void TicketBuilderWindow::showBuilder() {
  // The range is read again at each opening, and the field goes to its maximum even when the
  // window was already open. The total keeps its last value.
  EachRange range = eachRange(playBox().program().game.gameImage.view());
  each_->setLimits(int(range.min), int(range.max));
  each_->setCurrentValue(int(range.max));
  // The frame is on the screen from its placement on; what counts is whether the user has it:
  // first opened, or opened again after Quit, it comes with "Random" selected.
  if (!shown_) {
    show();
    random_->setChecked(true);
    // setChecked does not emit clicked, so the notification is sent by hand to update the
    // descriptions.
    onControl(kRandom, platform::notify::Clicked);
  }
  if (BucketWindow *bucket = playBox().bucketWindow(); bucket && bucket->isVisible())
    bucket->raise();
  raise();
  activateWindow();
  shown_ = true;
}

void TicketBuilderWindow::onControl(int id, int code) {
  // The Execute button's flyover text follows the method; it is looked up as the pointer moves,
  // and its description follows too.
  (void)id, (void)code;
  FlyoverContext context = playBox().flyoverContext();
  // The radio buttons of this window overrule whatever method the PlayBox's context holds.
  context.builderRandom = randomSelected();
  describeImageButtons(context);
}

void TicketBuilderWindow::onCommand(int id) {
  // Menu items and image buttons have ids of their own, so a pair such as 3356 and kExecute leads
  // to the same action.
  switch (id) {
  case 3364:
    total_->setFocus();
    break;
  case 3366:
    each_->setFocus();
    break;
  case 3368:
    random_->setFocus();
    break;
  case 3370:
    manual_->setFocus();
    break;
  case 3356:
  case kExecute:
    execute(id);
    break;
  case 3362:
  case 249:
    hideBuilder();
    break;
  case 3372:
    onHelp(id);
    break;
  default:
    break;
  }
}

void TicketBuilderWindow::execute(int command) {
  // A command can also arrive by another way than the button, so a disabled Execute is checked
  // here too.
  if (QToolButton *b = imageButton(kExecute); b && !b->isEnabled())
    return;
  if (randomSelected()) {
    // Random tickets have no typed numbers, hence the empty list. The command id lets the PlayBox
    // decide where the focus goes.
    playBox().generateTickets(this, GenerateMode::Random, unsigned(total_->currentValue()),
                              unsigned(each_->currentValue()), {}, command);
    activateWindow();
  } else {
    playBox().openSelector(selector::ManualEntry);
  }
}

void TicketBuilderWindow::onHelp(int) { help_.displayPanel(kHelpPanel, this); }

bool TicketBuilderWindow::onClose() {
  // The window is hidden and the close refused, so the object and its settings stay for the next
  // opening.
  hideBuilder();
  return false;
}

void TicketBuilderWindow::hideBuilder() {
  hide();
  // Clearing shown_ makes the next showBuilder select Random again; the PlayBox's menu item and
  // button are enabled so that it can be reached.
  shown_ = false;
  playBox().enableMenuItem(playbox::TicketBuilder, true);
  if (QToolButton *b = playBox().button(251))
    b->setEnabled(true);
}

} // namespace zeblo::ui
