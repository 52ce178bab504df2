/*
 * Connects the game editing commands to the Game Information and draw dialogs, which work on the
 * one GameState held by the program. The dialog runners return 0 when nothing was saved, be it a
 * cancel, a refusal or a template that could not be loaded, and callers act on that number alone.
 * Creating and importing put the new image into the GameState first, because the dialogs edit what
 * is there, and close the game again if a later step gives up. Adding, altering or erasing a draw
 * and changing the game refresh the GameBox only after a result of 1.
 */
#include "editing/ui/GameEditingCommands.h"

#include "base/FileNames.h"
#include "editing/core/EditingMessages.h"
#include "editing/ui/DrawDialog.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"

namespace zeblo::ui {

namespace {

constexpr int kGameInformationTemplate = 318;
constexpr int kDrawDialogTemplate = 317;
// Has to list the same ids as the constructor's add calls, since the destructor removes the
// handlers by walking this array.
constexpr int kEditingCommands[] = {command::NewGame,   command::AddDraw,    command::AlterDraw,
                                    command::EraseDraw, command::ChangeGame, command::ViewGame};

int runGameInformationDialog(Program &program, QWidget *owner, GameInfoMode mode) {
  if (!program.game.loaded())
    return 0;
  std::optional<platform::DialogTemplate> dialogTemplate =
      program.resourceModule().dialog(kGameInformationTemplate);
  if (!dialogTemplate)
    return 0;
  GameInfoDialog dialog(*dialogTemplate, owner, program, mode);
  return dialog.runModal();
}

} // namespace

GameEditingCommands::GameEditingCommands(Program &program, DialogHost &host)
    : program_(program), host_(host) {
  CommandRegistry &commands = program_.commands;
  commands.add(command::NewGame, [this] { newGame(); });
  commands.add(command::AddDraw, [this] { changeDraws(DrawMode::Add); });
  commands.add(command::AlterDraw, [this] { changeDraws(DrawMode::Alter); });
  commands.add(command::EraseDraw, [this] { changeDraws(DrawMode::Erase); });
  commands.add(command::ChangeGame, [this] { changeGame(); });
  commands.add(command::ViewGame, [this] { viewGame(); });
  // The View window is modeless, so it is created on the heap without an owner and given the host,
  // through which it later closes and reports its moves.
  host_.setFactory(uint16_t(command::ViewGame), [this](const platform::DialogTemplate &t) {
    return new GameInfoDialog(t, nullptr, program_, GameInfoMode::View, &host_);
  });
}

GameEditingCommands::~GameEditingCommands() {
  for (int id : kEditingCommands)
    program_.commands.remove(id);
}

QWidget *GameEditingCommands::owner() const { return program_.gameBox(); }

int GameEditingCommands::runGameInformation(GameInfoMode mode) {
  return runGameInformationDialog(program_, owner(), mode);
}

int GameEditingCommands::runDrawDialog(DrawMode mode, bool firstDraw) {
  GameState &game = program_.game;
  if (!game.loaded())
    return 0;
  // Checked before the template is loaded, so the user gets a reason in place of a dialog; the
  // caller sees the same 0 as for a cancel.
  if (std::optional<Message> refused = DrawEditor::refusal(game.gameImage, mode)) {
    platform::showMessage(owner(), *refused);
    return 0;
  }
  std::optional<platform::DialogTemplate> dialogTemplate =
      program_.resourceModule().dialog(kDrawDialogTemplate);
  if (!dialogTemplate)
    return 0;
  DrawDialog dialog(*dialogTemplate, owner(), program_, mode, firstDraw);
  return dialog.runModal();
}

void GameEditingCommands::newGame() {
  GameBox *box = program_.gameBox();
  if (!box)
    return;
  GameState &game = program_.game;
  // The open game goes first, so a failed or cancelled creation does not return to it.
  program_.closeGame();
  Outcome<GameImage> created = GameImage::createNew();
  if (!created.ok()) {
    if (created.message)
      platform::showMessage(box, *created.message);
    return;
  }
  game.gameImage = std::move(*created.value);
  game.cageCount = game.gameImage.cageCount();
  // The || opens the draw dialog only after Game Information gave a nonzero result. A 0 from
  // either one discards the half-built game.
  if (runGameInformation(GameInfoMode::FillIn) == 0 || runDrawDialog(DrawMode::Alter, true) == 0) {
    program_.closeGame();
    return;
  }
  // Copied again because the dialogs worked on the image after the first copy was taken.
  game.cageCount = game.gameImage.cageCount();
  showLoadedGame(program_, *box, LoadedBy::NewGame);
}

void GameEditingCommands::changeDraws(DrawMode mode) {
  GameBox *box = program_.gameBox();
  if (!box || !program_.game.loaded())
    return;
  if (runDrawDialog(mode) == 1) {
    box->rebuildDrawList();
    box->setSavedNoticePending();
    box->client()->update();
  }
}

void GameEditingCommands::changeGame() {
  GameBox *box = program_.gameBox();
  if (!box || !program_.game.loaded())
    return;
  if (platform::showMessage(box, changeWarningMessage()) != MessageAnswer::Yes)
    return;
  if (runGameInformation(GameInfoMode::Change) == 1) {
    program_.document.announceLoaded(); // the cages' ranges may have changed
    box->showChangedGame();
  }
}

void GameEditingCommands::viewGame() {
  if (!program_.game.loaded())
    return;
  host_.openStatsDialog(program_.gameBox() ? program_.gameBox()->client() : nullptr,
                        uint16_t(command::ViewGame));
}

bool adoptImportedGame(Program &program, QWidget *owner, GameImage imported, const std::string &initialName) {
  GameState &game = program.game;
  // Moved in before the dialog opens, since both Game Information and the data handed to saveAs
  // come from program.game.
  game.gameImage = std::move(imported);
  game.cageCount = game.gameImage.cageCount();
  program.document.announceLoaded();
  if (runGameInformationDialog(program, program.gameBox(), GameInfoMode::Import) != 1) {
    program.closeGame();
    return false;
  }
  if (!saveAs(program, owner, game.gameImage.data(), game.gameImage.usedLength(), initialName,
              programstring::ImportTitle)) {
    program.closeGame();
    return false;
  }
  if (owner)
    updateTitle(owner, QString::fromLatin1(gameBoxTitleBase), game.titlePath);
  game.noFileYet = false;
  return true;
}

} // namespace zeblo::ui
