/*
 * Carries values between the dialog's controls and a GameInfoEditor, which holds the rules of the
 * fields. Each notification or button press that is acted on runs the same cycle: readControls
 * copies the widgets into the editor's GameInfoControls, the editor reacts, and showControls
 * writes the outcome back; only Cancel skips it. Writing to widgets can raise new notifications,
 * so busy_ is set during the cycle and handlers return at once while it is. A modal dialog ends
 * with a result for its caller, a View window through its host.
 */
#include "editing/ui/GameInfoDialog.h"

#include "platform/EntryField.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "platform/Text.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"

#include <QAbstractButton>
#include <QPushButton>

namespace zeblo::ui {

namespace {

using platform::SpinButton;
namespace id = gameinfo;

struct SpinBinding {
  int id;
  SpinState GameInfoControls::*state;
};

// Drives both directions of the copying: a spin button left out here would be neither read nor
// updated.
constexpr SpinBinding spins[] = {
    {id::Total, &GameInfoControls::total}, {id::Num, &GameInfoControls::num},
    {id::Cage, &GameInfoControls::cage},   {id::Draws, &GameInfoControls::draws},
    {id::Low, &GameInfoControls::low},     {id::High, &GameInfoControls::high},
    {id::Min, &GameInfoControls::min},     {id::Max, &GameInfoControls::max},
    {id::Month, &GameInfoControls::month}, {id::Day, &GameInfoControls::day},
    {id::Year, &GameInfoControls::year},
};

// A code without a case of its own counts as Changed, which is how ValueChanged gets through.
SpinEvent spinEvent(int code) {
  switch (code) {
  case platform::notify::UpArrow:
    return SpinEvent::UpArrow;
  case platform::notify::DownArrow:
    return SpinEvent::DownArrow;
  case platform::notify::EndSpin:
    return SpinEvent::EndSpin;
  default:
    return SpinEvent::Changed;
  }
}

bool isSpinCode(int code) {
  return code == platform::notify::UpArrow || code == platform::notify::DownArrow ||
         code == platform::notify::ValueChanged;
}

} // namespace

GameInfoDialog::GameInfoDialog(const platform::DialogTemplate &dialogTemplate, QWidget *owner,
                               Program &program, GameInfoMode mode, DialogHost *host)
    : TemplateDialog(dialogTemplate, owner, &program.resourceModule()), program_(program), host_(host),
      editor_(std::make_unique<GameInfoEditor>(program.game.gameImage, program.game.cageCount, mode)) {
  // A typed number counts when it is complete (Enter, Tab or an arrow), not at every digit.
  for (const SpinBinding &b : spins)
    if (SpinButton *s = spin(b.id))
      s->setKeyboardTracking(false);
}

// A spin button or description field absent from the template leaves the editor's value as it was,
// but an absent day box reads as unchecked.
void GameInfoDialog::readControls() {
  GameInfoControls &c = editor_->controls();
  for (const SpinBinding &b : spins)
    if (SpinButton *s = spin(b.id))
      (c.*b.state).value = s->currentValue();
  if (platform::EntryField *description = entry(id::Description))
    c.description = platform::toLatin1(description->text());
  // One bit a day from the top of the low byte down: Sunday is 0x80 and Saturday 0x80 >> 6 = 0x02,
  // so Sunday with Tuesday gives 0x80 | 0x20 = 0xA0.
  uint16_t days = 0;
  for (int d = 0; d < 7; ++d)
    if (QAbstractButton *box = button(id::Sunday + d); box && box->isChecked())
      days |= uint16_t(0x80u >> d);
  c.daysChecked = days;
}

void GameInfoDialog::showControls() {
  // Restored at the end instead of cleared, because the callers already hold the guard and still
  // need it after this returns.
  const bool wasBusy = busy_;
  busy_ = true;
  const GameInfoControls &c = editor_->controls();
  for (const SpinBinding &b : spins)
    if (SpinButton *s = spin(b.id)) {
      const SpinState &state = c.*b.state;
      // Limits go before the value: when 1 to 40 becomes 1 to 49, a new value of 45 would
      // otherwise meet the old limit of 40.
      if (s->minimum() != state.low || s->maximum() != state.high)
        s->setLimits(state.low, state.high);
      if (s->currentValue() != state.value)
        s->setCurrentValue(state.value);
    }
  setControlText(id::Weekday, QString::fromLatin1(c.weekday));
  for (int d = 0; d < 7; ++d)
    if (QAbstractButton *box = button(id::Sunday + d))
      box->setChecked(c.daysChecked & (0x80u >> d));
  enableControl(id::Save, c.saveEnabled);
  enableControl(id::Erase, c.eraseEnabled);
  busy_ = wasBusy;
}

void GameInfoDialog::onInit() {
  busy_ = initializing_ = true;
  editor_->initialize();
  const GameInfoControls &c = editor_->controls();
  setWindowTitle(QString::fromLatin1(c.title));
  if (platform::EntryField *description = entry(id::Description)) {
    description->setTextLimit(id::DescriptionLimit);
    description->setText(platform::fromLatin1(c.description));
    description->setReadOnly(c.descriptionReadOnly);
    if (c.selectDescription) {
      description->selectAll();
      description->setFocus();
    }
  }
  if (editor_->mode() == GameInfoMode::View) {
    // Shown, not edited: the day boxes do not take clicks.
    for (int d = 0; d < 7; ++d)
      if (QAbstractButton *box = button(id::Sunday + d)) {
        // Blocks mouse and keyboard focus without disabling the boxes, so they keep their normal
        // look and setChecked still works on them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
      }
  }
  if (editor_->mode() == GameInfoMode::Import)
    if (auto *save = qobject_cast<QPushButton *>(button(id::Save)))
      save->setDefault(true);
  showControls();
  busy_ = initializing_ = false;
}

void GameInfoDialog::showMessage(const Message &message) { platform::showMessage(this, message); }

// The date, Draws, Low, High, Min and Max reach the editor only in the modal modes, while Total,
// Cage and a value change of Num do so in View as well.
void GameInfoDialog::onControl(int control, int code) {
  if (busy_)
    return;
  busy_ = true;
  readControls();
  GameInfoEditor &e = *editor_;
  const bool spinCode = isSpinCode(code);
  std::optional<Message> message;
  switch (control) {
  case id::Description:
    if (code == platform::notify::Changed && !initializing_)
      e.descriptionChanged();
    break;
  case id::Month:
  case id::Day:
  case id::Year:
    if (spinCode && editor_->modal())
      e.startDateChanged(control);
    break;
  case id::Num:
    if (code == platform::notify::ValueChanged || (spinCode && editor_->modal()))
      e.numChanged();
    break;
  case id::Total:
    if (spinCode)
      e.totalChanged(spinEvent(code));
    break;
  case id::Cage:
    if (spinCode)
      message = e.cageChanged(spinEvent(code));
    break;
  case id::Draws:
  case id::Low:
  case id::High:
  case id::Min:
  case id::Max:
    if (spinCode && editor_->modal())
      e.valueChanged(control);
    break;
  default:
    if (control >= id::Sunday && control <= id::Saturday && code == platform::notify::Clicked)
      e.dayClicked();
    break;
  }
  // Shown while busy_ is still set, so notifications that arrive while the message is open are
  // dropped.
  if (message)
    showMessage(*message);
  showControls();
  busy_ = false;
}

// Callers leave the dialog alone after this call, since the window may be on its way out; in View
// the result is not used.
void GameInfoDialog::end(int result) {
  if (editor_->modal())
    dismiss(result);
  else if (host_)
    host_->closeStatsDialog(this);
}

// The guard also covers Cancel and closing the window, so neither can end the dialog while a save
// is waiting on a message.
void GameInfoDialog::onCommand(int control) {
  if (busy_)
    return;
  switch (control) {
  case id::Save: {
    if (!editor_->modal())
      return;
    busy_ = true;
    readControls();
    // Lets the editor ask questions, write the file and check the draws without knowing any
    // widgets; this dialog is the owner of whatever they show.
    GameInfoServices services{[this](const Message &m) { return platform::showMessage(this, m); },
                              [this] { return writeGameFile(program_, this); },
                              [this] { return checkGameDraws(program_, this); }};
    std::optional<int> result = editor_->save(services);
    showControls();
    busy_ = false;
    // An empty result means the dialog stays open with the controls just refreshed.
    if (result)
      end(*result);
    break;
  }
  case id::Cancel:
    end(editor_->cancel());
    break;
  case id::Erase:
    if (!editor_->modal())
      return;
    busy_ = true;
    // Read first, so that erase starts from what the controls hold now.
    readControls();
    editor_->erase();
    showControls();
    busy_ = false;
    break;
  default:
    break;
  }
}

void GameInfoDialog::onHelp(int) { program_.help().displayPanel(gameInfoHelpPanel(editor_->mode()), this); }

bool GameInfoDialog::onClose() {
  // Closing the window is its Cancel.
  onCommand(id::Cancel);
  // The closing itself is left to end(), which the Cancel above has reached unless the dialog was
  // busy.
  return false;
}

void GameInfoDialog::onMove() {
  if (host_)
    host_->dialogMoved(this);
}

} // namespace zeblo::ui
