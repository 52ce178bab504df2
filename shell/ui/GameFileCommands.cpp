/*
 * Moves a game between disk, memory and the windows. The menu commands are lambdas in the
 * program's command registry; Open runs closeGame, openGame and showLoadedGame in that order. A
 * plain save goes through writeGameFile, a save under a chosen name through saveAs, which
 * recognises the game by comparing the buffer pointer with the game image. Both end in
 * writeBuffer, which shows a failure message itself. The path, stamp and flags that link these
 * steps live in program.game, so one call prepares the next.
 */
#include "shell/ui/GameFileCommands.h"

#include "base/FileIo.h"
#include "base/FileNames.h"
#include "gamefile/core/DrawCheck.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/core/ProfileSettings.h"
#include "shell/core/ShellMessages.h"
#include "shell/ui/DesktopAppearance.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/ProductInformationDialog.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

#include <QFileInfo>
#include <QWidget>

namespace zeblo::ui {

namespace {

constexpr int kOpenDialogHelpPanel = 3098;
constexpr int kSaveAsDialogHelpPanel = 3099;
constexpr int kButtonsHelpPanel = 3082;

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

// The close comes first, so giving up the dialog leaves no game current. The box serves both as
// the frame whose title changes and as the dialog's owner.
void openGameCommand(Program &program, GameBox &box) {
  program.closeGame();
  if (openGame(program, &box, &box))
    showLoadedGame(program, box, LoadedBy::Open);
}

void saveGameAsCommand(Program &program, GameBox &box) {
  GameState &game = program.game;
  if (!game.loaded())
    return;
  // The image's own data pointer must be passed: saveAs knows the game by it, and a copy of the
  // bytes would be written as an ordinary file, leaving title and currentGamePath unchanged.
  const std::string initial = fileDialogStartName(
      game.currentGamePath, false, platform::toLatin1(programString(programstring::GameFilePattern)));
  if (saveAs(program, &box, game.gameImage.data(), game.gameImage.usedLength(), initial,
             programstring::SaveAsTitle))
    box.showStatusFor(command::SaveAs);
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

// The commands the GameBox runs itself.
constexpr int kShellCommands[] = {command::Open,           command::SaveAs,
                                  command::Exit,           command::DefaultWindows,
                                  command::ClosingMessage, command::HelpIndex,
                                  command::GeneralHelp,    command::KeysHelp,
                                  command::UsingHelp,      command::ProductInformation,
                                  command::ButtonsHelp};

} // namespace

// The lambdas hold references to program, box and the help support, so they must leave the
// registry before the box is destroyed.
void registerShellCommands(Program &program, GameBox &box) {
  CommandRegistry &commands = program.commands;
  HelpSupport &help = program.help();
  commands.add(command::Open, [&program, &box] { openGameCommand(program, box); });
  commands.add(command::SaveAs, [&program, &box] { saveGameAsCommand(program, box); });
  commands.add(command::Exit, [&box] { box.post(platform::WindowMessage::close()); });
  commands.add(command::DefaultWindows, [&program, &box] { defaultWindowsCommand(program, box); });
  commands.add(command::ClosingMessage, [&program, &box] { closingMessageCommand(program, box); });
  commands.add(command::HelpIndex, [&help, &box] { help.helpIndex(&box); });
  commands.add(command::GeneralHelp, [&help, &box] { help.generalHelp(&box); });
  commands.add(command::KeysHelp, [&help, &box] { help.keysHelp(&box); });
  commands.add(command::UsingHelp, [&help, &box] { help.usingHelp(&box); });
  commands.add(command::ProductInformation, [&program, &box] { runProductInformationDialog(program, &box); });
  commands.add(command::ButtonsHelp, [&help, &box] { help.displayPanel(kButtonsHelpPanel, &box); });
}

// Works from kShellCommands, so a command added in registerShellCommands needs its id in that list
// too; otherwise its lambda would stay behind with a reference to a destroyed GameBox.
void unregisterShellCommands(Program &program) {
  for (int id : kShellCommands)
    program.commands.remove(id);
}

void showLoadedGame(Program &program, GameBox &box, LoadedBy how) {
  // A new game was not read from a file and skips the check. A game that fails it is closed again
  // before a draw list is built from it.
  if (how != LoadedBy::NewGame && !checkGameDraws(program, &box)) {
    program.closeGame();
    return;
  }
  box.rebuildDrawList();
  if (how != LoadedBy::Open)
    box.setSavedNoticePending();
  box.client()->update();
  // Open is not announced here because openGame has already sent loaded; a second signal would
  // make the followers start afresh twice.
  if (how == LoadedBy::NewGame) {
    box.enableMenuItem(command::PlayBox, true);
    program.document.announceLoaded();
  }
  box.enableMenuItem(command::SaveAs, true);
}

std::optional<std::string> runGameFileDialog(Program &program, QWidget *owner, const QString &title,
                                             const QString &okText, platform::FileDialogMode mode,
                                             const std::string &initialPath) {
  platform::FileDialogRequest request;
  request.mode = mode;
  request.title = title;
  request.okText = okText;
  request.initialPath = platform::fromLatin1(initialPath);
  int panel = mode == platform::FileDialogMode::Open ? kOpenDialogHelpPanel : kSaveAsDialogHelpPanel;
  request.help = [&program, owner, panel] { program.help().displayPanel(panel, owner); };
  std::optional<QString> chosen = platform::runFileDialog(owner, request);
  if (!chosen)
    return std::nullopt;
  return platform::toLatin1(*chosen);
}

// With openWithoutDialog set, currentGamePath is opened as it stands; otherwise it becomes the
// dialog's start name and the user's choice is opened. Image and stamp are replaced only after a
// successful read, so a cancelled dialog does not touch them.
bool openGame(Program &program, QWidget *frame, QWidget *owner) {
  GameState &game = program.game;
  QString title = programString(programstring::OpenTitle);
  QString okText = programString(programstring::OpenButton);
  if (!game.openWithoutDialog)
    game.currentGamePath =
        fileDialogStartName(game.currentGamePath, game.noFileYet,
                            platform::toLatin1(programString(programstring::GameFilePattern)));
  std::string path = game.currentGamePath;
  if (!game.openWithoutDialog) {
    std::optional<std::string> chosen =
        runGameFileDialog(program, owner, title, okText, platform::FileDialogMode::Open, path);
    if (!chosen)
      return false;
    path = *chosen;
    if (owner)
      owner->update();
  }
  // The flag counts for one call. It is cleared before the read, so even after a command line file
  // that failed to open, the next Open shows the dialog.
  game.openWithoutDialog = false;

  FileStamp stamp;
  Outcome<GameImage> opened = openGameFile(path, &stamp);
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
  game.currentGamePath = path;
  game.titlePath = path;
  updateTitle(frame, programString(programstring::GameBoxTitle), game.titlePath);
  game.noFileYet = false;
  game.cageCount = game.gameImage.cageCount();
  // Sent last, when image, paths, stamp and cage count all belong to the new game, because
  // followers may read them while the signal runs.
  program.document.announceLoaded();
  return true;
}

bool writeBuffer(Program &program, QWidget *owner, const void *buffer, size_t length, const std::string &path,
                 FileStamp *stamp) {
  // The qualified name picks the function of the outer namespace, which returns a message on
  // failure and nothing on success; this one turns that into a message box and a bool.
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
  // Because saveAs gets the image pointer, it also moves currentGamePath and the stamp to the new
  // file, where later saves then go.
  GameState &game = program.game;
  const std::string initial = fileDialogStartName(
      game.currentGamePath, false, platform::toLatin1(programString(programstring::GameFilePattern)));
  if (!saveAs(program, owner, game.gameImage.data(), game.gameImage.usedLength(), initial,
              programstring::SaveAsTitle))
    return SaveOutcome::Withheld;
  return SaveOutcome::Saved;
}

} // namespace

// The changed-file question is settled before anything is written. If the file was altered since
// the stamp and the user answers No, saveGameElsewhere takes over; if nothing changed, the image
// goes straight over currentGamePath.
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
  // Passing the game's own stamp renews it with the write; otherwise this save would look like
  // another program's change at the next one.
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
  QString title = programString(titleStringId).left(50);
  QString okText = programString(programstring::SaveButton);
  std::string dialogPath = initialName;
  for (;;) {
    std::optional<std::string> chosen =
        runGameFileDialog(program, owner, title, okText, platform::FileDialogMode::SaveAs, dialogPath);
    if (!chosen)
      return std::nullopt;
    // Keeps the path as the user chose it, not the target derived from it, so after the answer No
    // the naming rule is applied to a fresh choice.
    dialogPath = *chosen;
    // The path that will be written: a game's name follows the naming rule of game files.
    if (isGame)
      gameName = savedGameName(dialogPath);
    std::string target = isGame ? gameName.path : dialogPath;
    // Tested before the overwrite question, so nobody is asked about a file that could not be
    // written. An unwritable target ends the save instead of reopening the dialog.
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

// The bytes are made only once the path is settled, since they depend on it. The target is never
// treated as a game, so title and current path stay as they are.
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
            const std::string &initialName, int titleStringId, FileStamp *stamp, std::string *writtenPath) {
  GameState &game = program.game;
  const bool isGame = game.loaded() && buffer == game.gameImage.data();
  SavedGameName gameName;
  std::optional<std::string> chosen =
      chooseSaveTarget(program, owner, initialName, titleStringId, isGame, gameName);
  if (!chosen)
    return false;
  const std::string target = *chosen;

  if (isGame) {
    game.titlePath = gameName.path;
    // The name goes into the image header before the write because the header belongs to the bytes
    // being written; set later, it would be missing from the file.
    recordFileName(game.gameImage.header(), gameName.fileName);
    if (program.gameBox())
      updateTitle(program.gameBox(), programString(programstring::GameBoxTitle), game.titlePath);
  }
  // A game renews its own stamp, so a stamp given by the caller is filled only for other data.
  if (!writeBuffer(program, owner, buffer, length, target, isGame ? &game.gameFileStamp : stamp))
    return false;
  if (writtenPath)
    *writtenPath = target;
  if (!isGame)
    return true;
  // Reached only after a successful write, so a failed save leaves the current game file where it
  // was.
  game.currentGamePath = target;
  giveGameFileAppearance(program, target);
  return true;
}

bool checkGameDraws(Program &program, QWidget *owner) {
  GameState &game = program.game;
  if (!game.loaded())
    return false;
  // The check asks its questions through the lambda and needs no window itself. closeGame resets
  // rangeErrorsAccepted, so acceptance does not carry over to the next game.
  return checkDraws(game.gameImage.view(), game.rangeErrorsAccepted,
                    [owner](const Message &message) { return platform::showMessage(owner, message); });
}

void updateTitle(QWidget *frame, const QString &base, const std::string &path) {
  if (!frame)
    return;
  frame->setWindowTitle(platform::fromLatin1(titleText(platform::toLatin1(base), path)));
}

} // namespace zeblo::ui
