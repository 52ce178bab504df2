#include "shell/ui/GameFileCommands.h"

#include "base/FileIo.h"
#include "base/FileNames.h"
#include "editing/core/EditingMessages.h"
#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/core/ProfileSettings.h"
#include "shell/core/ShellMessages.h"
#include "shell/ui/DesktopAppearance.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"
#include "textio/core/GameTextImport.h"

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

enum class LoadedBy { Open, Import, NewGame };

// Shows a game just opened, imported or created: a game that was read must pass the draw check
// first; the list is rebuilt, a game that was written gets the saved notice, and Save As (and
// for a new game the PlayBox) becomes available.
void showLoadedGame(Program &program, GameBox &box, LoadedBy how) {
  if (how != LoadedBy::NewGame && !checkGameDraws(program, &box)) {
    program.closeGame();
    return;
  }
  box.rebuildDrawList();
  if (how != LoadedBy::Open)
    box.setSavedNoticePending();
  box.client()->update();
  if (how == LoadedBy::NewGame) {
    box.enableMenuItem(command::PlayBox, true);
    if (program.hooks.resetBucket)
      program.hooks.resetBucket();
  }
  box.enableMenuItem(command::SaveAs, true);
}

} // namespace

void openGameCommand(Program &program, GameBox &box) {
  program.game.currentCommand = command::Open;
  program.closeGame();
  if (openGame(program, &box, &box))
    showLoadedGame(program, box, LoadedBy::Open);
}

void newGameCommand(Program &program, GameBox &box) {
  ProgramHooks &hooks = program.hooks;
  if (!hooks.runGameInformation || !hooks.runDrawDialog)
    return;
  GameState &game = program.game;
  game.currentCommand = command::NewGame;
  program.closeGame();
  Outcome<GameImage> created = GameImage::createNew();
  if (!created.ok()) {
    if (created.message)
      show(&box, *created.message);
    return;
  }
  game.gameImage = std::move(*created.value);
  game.cageCount = game.gameImage.cageCount();
  if (hooks.runGameInformation(command::NewGame) == 0 || hooks.runDrawDialog(command::AlterDraw) == 0) {
    program.closeGame();
    return;
  }
  game.cageCount = game.gameImage.cageCount();
  showLoadedGame(program, box, LoadedBy::NewGame);
}

void saveGameAsCommand(Program &program, GameBox &box) {
  GameState &game = program.game;
  if (!game.loaded())
    return;
  const std::string initial = fileDialogStartName(
      game.currentGamePath, false, platform::toLatin1(programString(programstring::GameFilePattern)));
  if (saveAs(program, &box, game.gameImage.data(), game.gameImage.usedLength(), initial,
             programstring::SaveAsTitle)) {
    game.currentGamePath = game.fileDialogPath;
    box.showStatusFor(command::SaveAs);
  }
}

void importGameCommand(Program &program, GameBox &box) {
  if (!program.hooks.importGame)
    return;
  program.game.currentCommand = command::Import;
  program.closeGame();
  if (program.hooks.importGame())
    showLoadedGame(program, box, LoadedBy::Import);
}

void drawCommand(Program &program, GameBox &box, int id) {
  if (!program.hooks.runDrawDialog || !program.game.loaded())
    return;
  program.game.currentCommand = uint16_t(id);
  if (program.hooks.runDrawDialog(id) == 1) {
    box.rebuildDrawList();
    box.setSavedNoticePending();
    box.client()->update();
  }
}

void changeGameCommand(Program &program, GameBox &box) {
  if (!program.hooks.runGameInformation || !program.game.loaded())
    return;
  program.game.currentCommand = command::ChangeGame;
  if (platform::showMessage(&box, changeWarningMessage()) != MessageAnswer::Yes)
    return;
  if (program.hooks.runGameInformation(command::ChangeGame) == 1) {
    if (program.hooks.resetBucket)
      program.hooks.resetBucket(); // the cages' ranges may have changed
    box.showChangedGame();
  }
}

void defaultWindowsCommand(Program &program, GameBox &box) {
  if (platform::showMessage(&box, defaultPositionsQuestionMessage()) != MessageAnswer::Yes)
    return;
  forgetWindowPositions(program.settings());
  show(&box, defaultPositionsRestartMessage());
}

void closingMessageCommand(Program &program, GameBox &box) {
  MessageAnswer answer = platform::showMessage(&box, closingMessageQuestionMessage());
  setClosingMessageWanted(program.settings(), answer == MessageAnswer::Yes);
}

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
  QString title = programString(programstring::OpenTitle);
  QString okText = programString(programstring::OpenButton);
  if (!game.openWithoutDialog)
    game.currentGamePath =
        fileDialogStartName(game.currentGamePath, game.noFileYet,
                            platform::toLatin1(programString(programstring::GameFilePattern)));
  game.fileDialogPath = game.currentGamePath;
  if (!game.openWithoutDialog) {
    if (!runGameFileDialog(program, owner, title, okText, platform::FileDialogMode::Open))
      return false;
    if (owner)
      owner->update();
  }
  game.openWithoutDialog = false;

  FileStamp stamp;
  Outcome<GameImage> opened = openGameFile(game.fileDialogPath, &stamp);
  if (!opened.ok()) {
    if (opened.message) {
      show(owner, *opened.message);
      if (*opened.message == invalidGameFileMessage())
        program.closeGame();
    }
    return false;
  }
  game.gameImage = std::move(*opened.value);
  game.gameFileStamp = stamp;
  // The opened file is the current game file: later edits are written to it, and the next
  // open dialog starts in its folder.
  game.currentGamePath = game.fileDialogPath;
  updateTitle(program, frame, programString(programstring::GameBoxTitle));
  game.noFileYet = false;
  game.cageCount = game.gameImage.cageCount();
  if (program.hooks.resetBucket)
    program.hooks.resetBucket();
  return true;
}

bool writeBuffer(Program &program, QWidget *owner, const void *buffer, size_t length, const std::string &path,
                 FileStamp *stamp) {
  if (std::optional<Message> failure = zeblo::writeBuffer(path, buffer, length, stamp)) {
    show(owner, *failure);
    return false;
  }
  program.game.noFileYet = false;
  return true;
}

ChangedFileChoice askAboutChangedFile(QWidget *owner, const std::string &path, const FileStamp &stamp) {
  if (!changedSince(path, stamp))
    return ChangedFileChoice::Overwrite;
  switch (platform::showMessage(owner, fileChangedOnDiskQuestion(path))) {
  case MessageAnswer::Yes:
    return ChangedFileChoice::Overwrite;
  case MessageAnswer::No:
    return ChangedFileChoice::SaveElsewhere;
  default:
    return ChangedFileChoice::KeepWorking;
  }
}

namespace {

// Save As of the game beside its file; the saved file becomes the current game file.
SaveOutcome saveGameElsewhere(Program &program, QWidget *owner) {
  GameState &game = program.game;
  const std::string initial = fileDialogStartName(
      game.currentGamePath, false, platform::toLatin1(programString(programstring::GameFilePattern)));
  if (!saveAs(program, owner, game.gameImage.data(), game.gameImage.usedLength(), initial,
              programstring::SaveAsTitle))
    return SaveOutcome::Withheld;
  game.currentGamePath = game.fileDialogPath;
  return SaveOutcome::Saved;
}

} // namespace

SaveOutcome writeGameFile(Program &program, QWidget *owner) {
  GameState &game = program.game;
  switch (askAboutChangedFile(owner, game.currentGamePath, game.gameFileStamp)) {
  case ChangedFileChoice::KeepWorking:
    return SaveOutcome::Withheld;
  case ChangedFileChoice::SaveElsewhere:
    return saveGameElsewhere(program, owner);
  case ChangedFileChoice::Overwrite:
    break;
  }
  const GameImage &image = game.gameImage;
  return writeBuffer(program, owner, image.data(), image.usedLength(), game.currentGamePath,
                     &game.gameFileStamp)
             ? SaveOutcome::Saved
             : SaveOutcome::Failed;
}

namespace {

// The file dialog of Save As until a path is chosen that may be written (asking before an
// existing file is overwritten); nothing when the user gives up or the path cannot be written.
std::optional<std::string> chooseSaveTarget(Program &program, QWidget *owner, const std::string &initialName,
                                            int titleStringId, bool isGame, SavedGameName &gameName) {
  GameState &game = program.game;
  QString title = programString(titleStringId).left(50);
  QString okText = programString(programstring::SaveButton);
  game.fileDialogPath = initialName;
  for (;;) {
    if (!runGameFileDialog(program, owner, title, okText, platform::FileDialogMode::SaveAs))
      return std::nullopt;
    // The path that will be written: a game's name follows the naming rule of game files.
    if (isGame)
      gameName = savedGameName(game.fileDialogPath);
    std::string target = isGame ? gameName.path : game.fileDialogPath;
    if (!writablePath(target)) {
      show(owner, cannotOpenOutputFileMessage());
      return std::nullopt;
    }
    if (!fileExists(target))
      return target;
    MessageAnswer answer = platform::showMessage(owner, overwriteFileQuestionMessage());
    if (answer == MessageAnswer::Yes)
      return target;
    if (answer != MessageAnswer::No)
      return std::nullopt;
    // No: back to the dialog, which starts on the name just chosen.
  }
}

} // namespace

bool saveAs(Program &program, QWidget *owner, const std::function<std::string(const std::string &)> &content,
            const std::string &initialName, int titleStringId) {
  SavedGameName unused;
  std::optional<std::string> target =
      chooseSaveTarget(program, owner, initialName, titleStringId, false, unused);
  if (!target)
    return false;
  const std::string bytes = content(*target);
  return writeBuffer(program, owner, bytes.data(), bytes.size(), *target);
}

bool saveAs(Program &program, QWidget *owner, const void *buffer, size_t length,
            const std::string &initialName, int titleStringId, FileStamp *stamp) {
  GameState &game = program.game;
  const bool isGame = game.loaded() && buffer == game.gameImage.data();
  SavedGameName gameName;
  std::optional<std::string> chosen =
      chooseSaveTarget(program, owner, initialName, titleStringId, isGame, gameName);
  if (!chosen)
    return false;
  const std::string target = *chosen;

  if (isGame) {
    game.fileDialogPath = gameName.path;
    recordFileName(game.gameImage.header(), gameName.fileName);
    if (program.gameBox())
      updateTitle(program, program.gameBox(), programString(programstring::GameBoxTitle));
  }
  if (!writeBuffer(program, owner, buffer, length, target, isGame ? &game.gameFileStamp : stamp))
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

bool adoptImportedGame(Program &program, QWidget *owner, GameImage imported, const std::string &sourcePath) {
  GameState &game = program.game;
  game.gameImage = std::move(imported);
  game.cageCount = game.gameImage.cageCount();
  if (program.hooks.resetBucket)
    program.hooks.resetBucket();
  if (!program.hooks.runGameInformation || program.hooks.runGameInformation(command::Import) != 1) {
    program.closeGame();
    return false;
  }
  const std::string initialName = folderOf(sourcePath) + importedGameFileName(sourcePath);
  if (!saveAs(program, owner, game.gameImage.data(), game.gameImage.usedLength(), initialName,
              programstring::ImportTitle)) {
    program.closeGame();
    return false;
  }
  game.currentGamePath = game.fileDialogPath;
  if (owner)
    updateTitle(program, owner, QString::fromLatin1(gameBoxTitleBase));
  game.noFileYet = false;
  return true;
}

} // namespace zeblo::ui
