/*
 * Opens, tracks and closes the modeless dialogs. openStatsDialog looks up the command's
 * description, has the installed factory make the window, then registers, shows and places it;
 * closeStatsDialog undoes those steps and frees the entry. The registry maps windows to commands,
 * while handles_ finds a window by its role. Factories must be set before their command is opened,
 * and the program must outlive the host, whose destructor still uses it.
 */
#include "shell/ui/DialogHost.h"

#include "platform/Accessibility.h"
#include "platform/Beep.h"
#include "platform/Control.h"
#include "platform/TemplateDialog.h"
#include "platform/WindowPosition.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"

#include <QPushButton>
#include <QToolButton>

namespace zeblo::ui {

namespace {

// The GameBox quick push button of a hosted dialog's command, or 0.
int gameBoxButtonOf(uint16_t command) {
  switch (command) {
  case hosted::GeneralStatistics:
    return 414;
  case hosted::SelectCombinations:
    return 418;
  case hosted::TotalOddEven:
    return 412;
  case hosted::GameInfoView:
    return 424;
  default:
    return 0;
  }
}

} // namespace

DialogHost::DialogHost(Program &program) : program_(program) {
  program_.dialogHost = this;
  GameDocument &document = program_.document;
  // The Range Selector goes with the game, just as showRangeSelector refuses to open it while no
  // game is loaded.
  QObject::connect(&document, &GameDocument::closed, &followsGame_, [this] {
    if (QWidget *selector = handle(DialogHandle::RangeSelector))
      closeStatsDialog(selector);
  });
  program_.commands.add(hosted::RangeSelector, [this] { showRangeSelector(); });
}

DialogHost::~DialogHost() {
  // Cleared before the windows are destroyed, so code that runs during their destruction finds no
  // host in the program.
  program_.dialogHost = nullptr;
  program_.commands.remove(hosted::RangeSelector);
  destroyDialogs();
}

void DialogHost::destroyDialogs() {
  // The entries are guarded pointers: a window already destroyed elsewhere reads as null, and
  // deleting null does nothing.
  for (const auto &entry : registry_.entries())
    delete entry.window.data();
  registry_.clear();
  handles_.clear();
}

void DialogHost::setFactory(uint16_t command, Factory factory) { factories_[command] = std::move(factory); }

QWidget *DialogHost::handle(DialogHandle which) const {
  auto it = handles_.find(which);
  return it == handles_.end() ? nullptr : it->second.data();
}

void DialogHost::setHandle(DialogHandle which, QWidget *window) {
  // None is not stored, because dialogs without a handle would otherwise replace each other under
  // one key.
  if (which != DialogHandle::None)
    handles_[which] = window;
}

uint16_t DialogHost::commandOf(QWidget *dialog) const {
  // While the factory runs, the new window is not registered yet, so opening_ supplies its
  // command. Outside openStatsDialog opening_ is 0.
  if (uint16_t command = registry_.commandOf(QPointer<QWidget>(dialog)))
    return command;
  return opening_;
}

void DialogHost::beep(int frequency, int milliseconds) { platform::beep(frequency, milliseconds); }

platform::TemplateDialog *DialogHost::openStatsDialog(QWidget *owner, uint16_t command) {
  (void)owner; // hosted dialogs are top-level windows of the desktop
  const HostedDialog *info = hostedDialog(command);
  if (!info)
    return nullptr;
  opening_ = command;
  // An open dialog of this kind is raised and returned as it is; no second entry or editing lock
  // is taken for it.
  if (info->focusWhenOpen) {
    if (QWidget *open = handle(info->handle)) {
      open->raise();
      open->activateWindow();
      opening_ = 0;
      return qobject_cast<platform::TemplateDialog *>(open);
    }
  }
  // Nothing is opened without a free entry, so nothing is ever written past the registry.
  auto factory = factories_.find(command);
  std::optional<platform::DialogTemplate> dialogTemplate = program_.resourceModule().dialog(info->templateId);
  if (registry_.full() || factory == factories_.end() || !dialogTemplate) {
    opening_ = 0;
    return nullptr;
  }
  platform::TemplateDialog *dialog = factory->second(*dialogTemplate);
  if (!dialog) {
    opening_ = 0;
    return nullptr;
  }
  // Closing the window must not delete it, since the host decides when it is destroyed, in
  // closeStatsDialog or destroyDialogs.
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  // Taken after the last early return, so a failed opening leaves no lock behind. closeStatsDialog
  // releases it.
  if (info->locksEditing)
    program_.lockGameEditing(true);
  registry_.add(command, dialog);
  setHandle(info->handle, dialog);
  if (info->rangeButton)
    addRangeButton(dialog);

  // With this set, dialogMoved ignores moves made while the dialog is being shown, so they cannot
  // overwrite the saved position that is restored next.
  statsInitializing = true;
  statsBusy = true;
  dialog->showModeless();
  statsInitializing = false;
  statsBusy = false;
  const int screenHeight = program_.screenSize().height();
  if (!platform::restoreWindowPosition(program_.profile(), dialog, QString::fromLatin1(info->profileKey),
                                       screenHeight)) {
    dialog->show();
    dialog->activateWindow();
  }
  opening_ = 0;
  return dialog;
}

void DialogHost::addRangeButton(platform::TemplateDialog *dialog) {
  auto *button = new QPushButton(dialog);
  platform::setControlId(button, kRangeButtonId);
  button->setIcon(program_.resourceModule().icon(kRangeButtonId));
  button->setIconSize(QSize(kRangeButtonSize - 4, kRangeButtonSize - 4));
  button->setFocusPolicy(Qt::TabFocus);
  button->resize(kRangeButtonSize, kRangeButtonSize);
  dialog->placeAt(button, kRangeButtonPlaceholderId);
  // Read as the GameBox's menu item of the same command.
  if (GameBox *box = program_.gameBox())
    box->describeButton(button, command::RangeSelector, QString());
  button->show();
  QObject::connect(button, &QPushButton::clicked, button, [this] { showRangeSelector(); });
}

void DialogHost::closeStatsDialog(QWidget *dialog) {
  if (!dialog)
    return;
  // Looked up before registry_.remove, which drops the entry that the command comes from.
  const uint16_t command = registry_.commandOf(QPointer<QWidget>(dialog));
  const HostedDialog *info = hostedDialog(command);
  if (info && info->locksEditing)
    program_.lockGameEditing(false);
  GameBox *box = program_.gameBox();
  if (info && info->handle != DialogHandle::None && info->handle != DialogHandle::RangeSelector) {
    if (int buttonId = gameBoxButtonOf(command); box && buttonId)
      if (QToolButton *button = box->button(buttonId))
        button->setEnabled(true);
  }
  if (info)
    handles_.erase(info->handle);
  if (registry_.indexOf(QPointer<QWidget>(dialog)) < 0)
    return;
  if (box)
    box->enableMenuItem(command, true);
  registry_.remove(QPointer<QWidget>(dialog));
  // Hidden at once but deleted later by the event loop, so a dialog can ask for its own closing
  // from one of its handlers.
  dialog->hide();
  dialog->deleteLater();
}

void DialogHost::showRangeSelector() {
  if (!program_.game.loaded())
    return;
  QWidget *selector = handle(DialogHandle::RangeSelector);
  if (!selector)
    selector =
        openStatsDialog(program_.gameBox() ? program_.gameBox()->client() : nullptr, hosted::RangeSelector);
  if (!selector)
    return;
  selector->show();
  selector->raise();
  selector->activateWindow();
  selector->setFocus();
}

void DialogHost::dialogMoved(QWidget *dialog) {
  // Moves of a hidden dialog are ignored too, so only a position the dialog had on screen is
  // saved.
  if (statsInitializing || !dialog->isVisible())
    return;
  const HostedDialog *info = hostedDialog(registry_.commandOf(QPointer<QWidget>(dialog)));
  if (!info)
    return;
  platform::saveWindowPosition(program_.profile(), dialog, QString::fromLatin1(info->profileKey),
                               program_.screenSize().height());
}

} // namespace zeblo::ui
