#include "shell/ui/GameFileCommands.h"

#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/core/FileIo.h"
#include "shell/ui/DesktopAppearance.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QFileInfo>
#include <QWidget>

namespace zeblo::ui {

namespace {

constexpr int kOpenDialogHelpPanel = 3098;
constexpr int kSaveAsDialogHelpPanel = 3099;

void show(QWidget *owner, const Message &message) { platform::showMessage(owner, message); }

// Whether a file could be written at path: its folder exists and is writable, and the path is
// not a folder.
bool writablePath(const std::string &path) {
  QFileInfo file(platform::fromLatin1(path));
  if (file.isDir())
    return false;
  QFileInfo folder(file.absolutePath());
  return folder.isDir() && folder.isWritable();
}

} // namespace

bool runGameFileDialog(Program &program, QWidget *owner, const QString &title, const QString &okText,
                       platform::FileDialogMode mode) {
  platform::FileDialogRequest request;
  request.mode = mode;
  request.title = title;
  request.okText = okText;
  request.initialPath = platform::fromLatin1(program.game.fileDialogPath);
  int panel = mode == platform::FileDialogMode::Open ? kOpenDialogHelpPanel : kSaveAsDialogHelpPanel;
  request.help = [&program, owner, panel] { program.help().displayPanel(panel, owner); };
  std::optional<QString> chosen = platform::runFileDialog(owner, request);
  if (!chosen)
    return false;
  program.game.fileDialogPath = platform::toLatin1(*chosen);
  return true;
}

bool openGame(Program &program, QWidget *frame, QWidget *owner) {
  GameState &game = program.game;
  QString title = programString(10);
  QString okText = programString(11);
  if (!game.openWithoutDialog)
    game.currentGamePath =
        fileDialogStartName(game.currentGamePath, game.noFileYet, platform::toLatin1(programString(1)));
  game.fileDialogPath = game.currentGamePath;
  if (!game.openWithoutDialog) {
    if (!runGameFileDialog(program, owner, title, okText, platform::FileDialogMode::Open))
      return false;
    if (owner)
      owner->update();
  }
  game.openWithoutDialog = false;

  Outcome<GameImage> opened = openGameFile(game.fileDialogPath);
  if (!opened.ok()) {
    if (opened.message) {
      show(owner, *opened.message);
      if (*opened.message == invalidGameFileMessage())
        program.closeGame();
    }
    return false;
  }
  game.gameImage = std::move(*opened.value);
  // The opened file is the current game file: later edits are written to it, and the next
  // open dialog starts in its folder.
  game.currentGamePath = game.fileDialogPath;
  updateTitle(program, frame, programString(72));
  game.noFileYet = false;
  game.cageCount = game.gameImage.cageCount();
  if (program.hooks.resetBucket)
    program.hooks.resetBucket();
  return true;
}

bool writeBuffer(Program &program, QWidget *owner, const void *buffer, size_t length,
                 const std::string &path) {
  if (std::optional<Message> failure = zeblo::writeBuffer(path, buffer, length)) {
    show(owner, *failure);
    return false;
  }
  program.game.noFileYet = false;
  return true;
}

bool saveAs(Program &program, QWidget *owner, const void *buffer, size_t length,
            const std::string &initialName, int titleStringId) {
  GameState &game = program.game;
  const bool isGame = game.loaded() && buffer == game.gameImage.data();
  QString title = programString(titleStringId).left(50);
  QString okText = programString(14);
  game.fileDialogPath = initialName;

  std::string target;
  SavedGameName gameName;
  for (;;) {
    if (!runGameFileDialog(program, owner, title, okText, platform::FileDialogMode::SaveAs))
      return false;
    // The path that will be written: a game's name follows the naming rule of game files.
    if (isGame)
      gameName = savedGameName(game.fileDialogPath);
    target = isGame ? gameName.path : game.fileDialogPath;
    if (!writablePath(target)) {
      show(owner,
           Message{" Cannot Open Output File.", "Open Error!", MessageIcon::Error, MessageButtons::Ok});
      return false;
    }
    if (!fileExists(target))
      break;
    MessageAnswer answer = platform::showMessage(owner, "        Overwrite File?", "File Already Exists!",
                                                 MessageIcon::Warning, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Yes)
      break;
    if (answer != MessageAnswer::No)
      return false;
    // No: back to the dialog, which starts on the name just chosen.
  }

  if (isGame) {
    game.fileDialogPath = gameName.path;
    recordFileName(game.gameImage.header(), gameName.fileName);
    if (program.gameBox())
      updateTitle(program, program.gameBox(), programString(72));
  }
  if (!writeBuffer(program, owner, buffer, length, target))
    return false;
  if (!isGame)
    return true;
  giveGameFileAppearance(program, target);
  return true;
}

bool checkGameDraws(Program &program, QWidget *owner) {
  GameState &game = program.game;
  if (!game.loaded())
    return false;
  return checkDraws(game.gameImage.view(), game.rangeErrorsAccepted,
                    [owner](const Message &message) { return platform::showMessage(owner, message); });
}

void updateTitle(Program &program, QWidget *frame, const QString &base) {
  if (!frame)
    return;
  std::string text = titleText(platform::toLatin1(base), program.game.fileDialogPath);
  frame->setWindowTitle(platform::fromLatin1(text));
}

} // namespace zeblo::ui
