/*
 * Carries the program from start to exit. start builds the GameBox, opens the profile, sets up
 * help, checks the version and opens a game named on the command line; it returns an exit code
 * when the program must not go on, and nothing when run may enter the event loop. closeGame is the
 * common way back to the state without a game, used at startup, before another game and at the
 * end. shutdown and earlyExit destroy the GameBox last.
 */
#include "shell/ui/Program.h"

#include "platform/Beep.h"
#include "platform/FontDescription.h"
#include "platform/MessageBox.h"
#include "platform/Pointers.h"
#include "platform/ProfileLocation.h"
#include "platform/Text.h"
#include "shell/core/CommandLine.h"
#include "shell/core/ProfileSettings.h"
#include "shell/core/ShellMessages.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/ProgramResources.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>

namespace zeblo::ui {

Program::Program(ProgramOptions options) : options_(std::move(options)) {}

// run and earlyExit have already destroyed the GameBox, so this shuts down only when neither got
// that far.
Program::~Program() {
  if (gameBox_)
    shutdown();
}

void Program::beep(int frequency, int milliseconds) { platform::beep(frequency, milliseconds); }

std::optional<int> Program::start(const std::vector<std::string> &arguments) {
  // 1-3: no game, the paths derived from the program's location.
  game = GameState();
  std::string programPath = options_.programPath;
  if (programPath.empty() && QCoreApplication::instance())
    programPath = platform::toLatin1(QCoreApplication::applicationFilePath());
  if (programPath.empty() && !arguments.empty())
    programPath = arguments.front();
  paths = StartupPaths::derive(
      programPath, [](const std::string &path) { return QFileInfo::exists(platform::fromLatin1(path)); });

  // 4-5: the window system and the desktop size.
  QScreen *screen = QGuiApplication::primaryScreen();
  // No GameBox exists yet, so the null frame and client make the report beep without a message
  // box.
  if (!screen) {
    reportWindowSystemFailure(this, nullptr, nullptr,
                              QStringLiteral("There is no screen to show the GameBox on."));
    return 1;
  }
  screenSize_ = options_.screenSize.isValid() ? options_.screenSize : platform::screenSize();

  // 6-8: the GameBox, hidden until its position is known.
  gameBox_ = std::make_unique<GameBox>(*this);
  gameBox_->updateTitle(programString(programstring::GameBoxTitle));
  gameBox_->recordFramePosition();

  // 9: the profile and the screen and version check.
  uint32_t storedVersion = 0;
  if (profile_.open(platform::profilePath())) {
    storedVersion =
        checkScreenAndVersion(settings_, uint32_t(screenSize_.width()), uint32_t(screenSize_.height()));
  } else {
    platform::showMessage(gameBox_.get(), profileNotOpenedMessage());
  }

  // 11: help.
  help_.errorAlarm = [this] { beep(1000, 200); };
  // HelpSupport puts a '/' before the library name, so the last character of the data directory is
  // dropped: "/a/data/" becomes "/a/data".
  if (help_.libraryFolder.isEmpty())
    help_.libraryFolder = options_.helpLibraryPath.isEmpty()
                              ? platform::fromLatin1(paths.dataDirectory).chopped(1)
                              : options_.helpLibraryPath;
  help_.create(gameBox_.get(), gameBox_.get());

  // 12-13: a profile written by a later release refuses to run.
  if (!versionAccepted(storedVersion)) {
    platform::showMessage(gameBox_.get(), laterVersionMessage());
    earlyExit();
    return 1;
  }
  // Stored only after the version was accepted; earlier, it would overwrite the very number the
  // check needs.
  if (profile())
    storeProgramVersion(settings_);

  // 14: the list font.
  std::optional<platform::FontDescription> font;
  if (platform::Profile *p = profile())
    if (std::optional<QByteArray> bytes =
            p->query(platform::kWindowPositionApplication, QString::fromLatin1(kListFontKey)))
      font = platform::fontDescriptionFromBytes(*bytes);
  gameBox_->setListFont(font);

  // 15-17: shown, built, in the no-game state.
  gameBox_->placeAtStartPosition();
  gameBox_->build();
  closeGame();

  // 18: the game file of the command line.
  std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
  if (std::optional<std::string> file = gameFileFromArguments(rest))
    openCommandLineFile(*file);
  return std::nullopt;
}

void Program::openCommandLineFile(const std::string &path) {
  if (!fileOpeners.askUntil(true, path))
    openCommandLineGame(path);
}

// Path and flag are set in the game state because openGame takes them from there instead of from a
// parameter. Draws that fail the check close the game before any list is built.
void Program::openCommandLineGame(const std::string &path) {
  game.currentGamePath = path;
  game.openWithoutDialog = true;
  game.noFileYet = false;
  if (!openGame(*this, gameBox_.get(), gameBox_->client()))
    return;
  if (!checkGameDraws(*this, gameBox_.get())) {
    closeGame();
    return;
  }
  gameBox_->rebuildDrawList();
  gameBox_->client()->update();
  gameBox_->enableMenuItem(command::PlayBox, true);
  gameBox_->enableMenuItem(command::SaveAs, true);
}

int Program::run() {
  int code = QApplication::exec();
  // Runs while the QApplication still exists, which the widgets need for their destruction.
  shutdown();
  return code;
}

// Help ends before the frame it is associated with goes, and closeGame runs while the GameBox can
// still enter its no-game state.
void Program::shutdown() {
  shuttingDown = true;
  help_.end();
  closeGame();
  profile_.close();
  gameBox_.reset();
}

void Program::earlyExit() {
  closeGame();
  help_.end();
  profile_.close();
  gameBox_.reset();
}

// Also called when no game is open, at startup for example, so followers of closed must cope with
// that. The image is released last because the box and the followers may still read it.
void Program::closeGame() {
  game.rangeErrorsAccepted = false;
  game.titlePath.clear();
  if (gameBox_)
    gameBox_->enterNoGameState();
  document.announceClosed();
  game.release();
}

void Program::lockGameEditing(bool lock) {
  bool held = lock ? editingLock.lock() : editingLock.unlock();
  // The box follows what the lock reports, not what was asked for.
  if (gameBox_)
    gameBox_->applyEditingLock(held);
}

void Program::destroyModelessDialogs() {
  if (dialogHost)
    dialogHost->destroyDialogs();
}

void reportWindowSystemFailure(Program *program, QWidget *frame, QWidget *client, const QString &errorText) {
  (void)program;
  platform::beep(1000, 200);
  if (!errorText.isEmpty() && frame && client)
    platform::showMessage(frame, platform::toLatin1(errorText), "Error Msg", MessageIcon::Error,
                          MessageButtons::Cancel);
  // Queued, so the exit runs from the event loop; called directly before exec(), it would have no
  // effect.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

} // namespace zeblo::ui
