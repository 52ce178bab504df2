// The running pmzeblo: the program-wide state (paths, the current game, the profile, the
// game-editing lock, help, the registry of modeless windows), the GameBox, and the start-up and
// shutdown sequences. One instance, owned by main() or a test, passed to the windows.
#pragma once

#include "platform/Profile.h"
#include "platform/ResourceModule.h"
#include "shell/core/AskInOrder.h"
#include "shell/core/GameEditingLock.h"
#include "shell/core/ProgramState.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/GameDocument.h"
#include "shell/ui/HelpSupport.h"
#include "shell/ui/ProfileAdapter.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeblo::ui {

class DialogHost;
class GameBox;

// Settings that tests and main() may change before start().
struct ProgramOptions {
  std::string programPath; // the program's own path; its folder gives programDirectory
  QSize screenSize;        // the desktop size; the primary screen's when not valid
  QString helpLibraryPath; // where PMZEBLO.HLP is; next to the program when empty
};

class Program {
public:
  explicit Program(ProgramOptions options = {});
  ~Program();
  Program(const Program &) = delete;
  Program &operator=(const Program &) = delete;

  // Start-up up to the message loop. Returns the exit code when the program must end at once
  // (1 when the stored version is refused), nothing when the message loop is to run.
  std::optional<int> start(const std::vector<std::string> &arguments);
  // The message loop, then the shutdown; returns the exit code.
  int run();
  void shutdown();

  // The state the windows share.
  StartupPaths paths;
  // The current game and its signals; game is its state.
  GameDocument document;
  GameState &game = document.state;
  GameEditingLock editingLock;
  // Who runs each command of the GameBox's menus, accelerators and buttons.
  CommandRegistry commands;
  // The host of the modeless dialogs while one exists; its registry's windows are destroyed when
  // the GameBox closes.
  DialogHost *dialogHost = nullptr;
  bool shuttingDown = false;

  GameBox *gameBox() const { return gameBox_.get(); }
  // The profile while it is open, else nullptr.
  platform::Profile *profile() { return profile_.isOpen() ? &profile_ : nullptr; }
  ProfileStore &settings() { return settings_; }
  HelpSupport &help() { return help_; }
  // libzeblo.so, loaded by name (string 384) when the GameBox is created.
  platform::ResourceModule &resourceModule() { return resourceModule_; }
  QSize screenSize() const { return screenSize_; }
  const ProgramOptions &options() const { return options_; }

  void beep(int frequency, int milliseconds);

  // Operations offered to every window.
  void closeGame();
  // Lock (true) or unlock (false) game editing; the GameBox disables or enables the commands.
  void lockGameEditing(bool lock);
  // Destroys every window in the dialog host's registry and clears it.
  void destroyModelessDialogs();
  // Opens the game file named on the command line, as Open does without its dialog.
  void openCommandLineGame(const std::string &path);

  // Checks asked in the order they were added when the GameBox closes: one that returns false
  // keeps the program running, and the checks after it are not asked.
  AskInOrder<> quitChecks;
  bool mayQuit() const { return !quitChecks.askUntil(false); }
  // Openers of a file named on the command line that is not a game file: the first that takes
  // the path (returns true) opens it; a path none takes is opened as a game file.
  AskInOrder<const std::string &> fileOpeners;

private:
  void openCommandLineFile(const std::string &path);
  void earlyExit();

  ProgramOptions options_;
  QSize screenSize_;
  platform::Profile profile_;
  ProfileAdapter settings_{profile_};
  HelpSupport help_;
  platform::ResourceModule resourceModule_;
  std::unique_ptr<GameBox> gameBox_;
};

// The window-system failure report: a 1000 Hz beep for 200 ms, the error text in a box titled
// "Error Msg" when there is one and both windows exist, then the program ends.
void reportWindowSystemFailure(Program *program, QWidget *frame, QWidget *client, const QString &errorText);

} // namespace zeblo::ui
