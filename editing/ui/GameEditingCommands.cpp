#include "editing/ui/GameEditingCommands.h"

#include "base/FileNames.h"
#include "editing/ui/DrawDialog.h"
#include "editing/ui/GameInfoDialog.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "shell/ui/ProgramResources.h"
#include "textio/core/GameTextExport.h"
#include "textio/core/GameTextImport.h"
#include "textio/core/ImportText.h"

namespace zeblo::ui {

namespace {

constexpr const char *kImportPattern = "*.ASC";
constexpr const char *kImportTitle = "File Import";

QString stringOr(int id, const char *fallback) {
  std::optional<QString> text = loadProgramString(id);
  return text ? *text : QString::fromLatin1(fallback);
}

} // namespace

GameEditingCommands::GameEditingCommands(Program &program, DialogHost &host)
    : program_(program), host_(host) {
  ProgramHooks &hooks = program_.hooks;
  hooks.runGameInformation = [this](int mode) { return runGameInformation(mode); };
  hooks.runDrawDialog = [this](int mode) { return runDrawDialog(mode); };
  hooks.importGame = [this] { return importGame(); };
  program_.commandHandlers[command::Export] = [this] { exportGame(); };
  program_.commandHandlers[command::ViewGame] = [this] { viewGame(); };
  host_.setFactory(uint16_t(command::ViewGame), [this](const platform::DialogTemplate &t) {
    return new GameInfoDialog(t, nullptr, program_, GameInfoMode::View, &host_);
  });
}

GameEditingCommands::~GameEditingCommands() {
  ProgramHooks &hooks = program_.hooks;
  hooks.runGameInformation = nullptr;
  hooks.runDrawDialog = nullptr;
  hooks.importGame = nullptr;
  program_.commandHandlers.erase(command::Export);
  program_.commandHandlers.erase(command::ViewGame);
}

QWidget *GameEditingCommands::owner() const { return program_.gameBox(); }

int GameEditingCommands::runGameInformation(int mode) {
  if (!program_.game.loaded())
    return 0;
  std::optional<platform::DialogTemplate> dialogTemplate = program_.resourceModule().dialog(318);
  if (!dialogTemplate)
    return 0;
  GameInfoDialog dialog(*dialogTemplate, owner(), program_, GameInfoMode(mode));
  return dialog.runModal();
}

int GameEditingCommands::runDrawDialog(int mode) {
  GameState &game = program_.game;
  if (!game.loaded())
    return 0;
  if (std::optional<Message> refused = DrawEditor::refusal(game.gameImage, DrawMode(mode))) {
    platform::showMessage(owner(), *refused);
    return 0;
  }
  std::optional<platform::DialogTemplate> dialogTemplate = program_.resourceModule().dialog(317);
  if (!dialogTemplate)
    return 0;
  const bool firstDraw = game.currentCommand == command::NewGame;
  DrawDialog dialog(*dialogTemplate, owner(), program_, DrawMode(mode), firstDraw);
  return dialog.runModal();
}

bool GameEditingCommands::importGame() {
  GameState &game = program_.game;
  QWidget *box = owner();

  // The file dialog starts on the text pattern in the folder of the last game file.
  game.fileDialogPath = game.noFileYet ? kImportPattern : folderOf(game.currentGamePath) + kImportPattern;
  if (!runGameFileDialog(program_, box, stringOr(programstring::ImportTitle, "Import"),
                         stringOr(programstring::OpenButton, "~Open"), platform::FileDialogMode::Open))
    return false;
  const std::string textPath = game.fileDialogPath;
  game.currentGamePath = textPath;
  if (box)
    box->update();

  Outcome<std::string> text = readImportText(textPath, kImportTitle);
  if (!text.ok()) {
    platform::showMessage(box, *text.message);
    return false;
  }
  Outcome<GameImage> imported = importGameText(*text.value, textPath);
  if (!imported.ok()) {
    if (imported.message)
      platform::showMessage(box, *imported.message);
    program_.closeGame();
    return false;
  }
  return adoptImportedGame(program_, box, std::move(*imported.value), textPath);
}

void GameEditingCommands::exportGame() {
  GameState &game = program_.game;
  if (!game.loaded())
    return;
  const std::string text = buildGameTextExport(game.gameImage.view());
  const std::string initialName = gameExportFileName(game.currentGamePath);
  // The game's own file stays the target of later edits: currentGamePath is left as it is.
  saveAs(program_, owner(), text.data(), text.size(), initialName, programstring::ExportTitle);
}

void GameEditingCommands::viewGame() {
  if (!program_.game.loaded())
    return;
  host_.openStatsDialog(program_.gameBox() ? program_.gameBox()->client() : nullptr,
                        uint16_t(command::ViewGame));
}

} // namespace zeblo::ui
