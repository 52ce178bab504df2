// The host of the modeless dialogs: it opens a hosted dialog from its template (or brings it
// to the front), registers it in the ten-entry registry, takes the game-editing lock for the
// dialogs that show draws, gives some a Range Selector button, places it where it was last
// left and closes it again. It also holds the guards of the statistics dialogs. The registry is
// the program's one list of open modeless dialogs: they are destroyed with the GameBox.
#pragma once

#include "shell/core/HostedDialogs.h"
#include "shell/core/ModelessDialogRegistry.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace zeblo::platform {
class TemplateDialog;
struct DialogTemplate;
} // namespace zeblo::platform

namespace zeblo::ui {

class Program;

class DialogHost {
public:
  // Installs the host into the program: the Range Selector command and the close of the Range
  // Selector with the game. The Range Selector's window comes from the factory that its own code
  // installs.
  explicit DialogHost(Program &program);
  ~DialogHost();
  DialogHost(const DialogHost &) = delete;
  DialogHost &operator=(const DialogHost &) = delete;

  Program &program() { return program_; }

  // The guards of the statistics dialogs: set while a hosted dialog is filled at creation, and
  // while the statistics windows count (their spins report what the program sets).
  bool statsInitializing = false;
  bool statsBusy = false;

  // Makes the window of a hosted dialog from its template; the dialog takes the host's command
  // (commandOf) when it initializes.
  using Factory = std::function<platform::TemplateDialog *(const platform::DialogTemplate &)>;
  void setFactory(uint16_t command, Factory factory);

  // OpenStatsDialog: the dialog, or nullptr when it cannot be loaded or no registry entry is free.
  platform::TemplateDialog *openStatsDialog(QWidget *owner, uint16_t command);
  // CloseStatsDialog: a window not in the registry is not destroyed.
  void closeStatsDialog(QWidget *dialog);
  // The command of a hosted dialog (0 for a window not in the registry); while a dialog is being
  // opened, its command.
  uint16_t commandOf(QWidget *dialog) const;
  uint16_t openingCommand() const { return opening_; }
  QWidget *handle(DialogHandle which) const;
  const ModelessDialogRegistry<QPointer<QWidget>> &registry() const { return registry_; }

  // The Range Selector command: created when it does not exist, then shown with the focus.
  void showRangeSelector();
  // A hosted dialog moved: its position goes to the profile under its key.
  void dialogMoved(QWidget *dialog);
  void beep(int frequency, int milliseconds);
  // Destroys every dialog in the registry and clears it.
  void destroyDialogs();
  // The Range Selector button (id 213) at the dialog's placeholder 212.
  void addRangeButton(platform::TemplateDialog *dialog);

private:
  void setHandle(DialogHandle which, QWidget *window);

  Program &program_;
  ModelessDialogRegistry<QPointer<QWidget>> registry_;
  std::map<DialogHandle, QPointer<QWidget>> handles_;
  std::map<uint16_t, Factory> factories_;
  uint16_t opening_ = 0;
  // The context of the connections to the game's signals: they end with the host.
  QObject followsGame_;
};

} // namespace zeblo::ui
