/*
 * Connects the Import and Export commands to the text form of a game. Import closes the open game,
 * asks for a file, reads and parses it, has the result adopted as the current game and then shows
 * it. Export turns the loaded game into text and hands it to Save As. Both work on the shared
 * state in Program, where currentGamePath supplies the starting folder and the suggested export
 * name.
 */
#include "textio/ui/GameTextCommands.h"

#include "base/FileNames.h"
#include "editing/ui/GameEditingCommands.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "shell/core/GameBoxCommands.h"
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

// The fallback keeps the dialog labelled when the program string cannot be loaded.
QString stringOr(int id, const char *fallback) {
  std::optional<QString> text = loadProgramString(id);
  return text ? *text : QString::fromLatin1(fallback);
}

// The text import up to the game it built, adopted as the current game; false when nothing was
// imported.
bool readImportedGame(Program &program) {
  GameState &game = program.game;
  QWidget *box = program.gameBox();
  // The file dialog starts on the text pattern in the folder of the last game file.
  const std::string start = game.noFileYet ? kImportPattern : folderOf(game.currentGamePath) + kImportPattern;
  std::optional<std::string> chosen =
      runGameFileDialog(program, box, stringOr(programstring::ImportTitle, "Import"),
                        stringOr(programstring::OpenButton, "~Open"), platform::FileDialogMode::Open, start);
  if (!chosen)
    return false;
  const std::string textPath = *chosen;
  // Set before the file is read, so the path stays on the chosen file even if reading or parsing
  // fails below.
  game.currentGamePath = textPath;
  if (box)
    box->update();

  Outcome<std::string> text = readImportText(textPath, kImportTitle);
  if (!text.ok()) {
    platform::showMessage(box, *text.message);
    return false;
  }
  Outcome<GameImage> imported = importGameText(*text.value, textPath);
  // A failure may come without a message; the game is closed either way.
  if (!imported.ok()) {
    if (imported.message)
      platform::showMessage(box, *imported.message);
    program.closeGame();
    return false;
  }
  return adoptImportedGame(program, box, std::move(*imported.value), importedGameName(textPath));
}

} // namespace

GameTextCommands::GameTextCommands(Program &program) : program_(program) {
  program_.commands.add(command::Import, [this] { importGame(); });
  program_.commands.add(command::Export, [this] { exportGame(); });
}

// The registered handlers capture this, so they must be gone before the object is.
GameTextCommands::~GameTextCommands() {
  program_.commands.remove(command::Import);
  program_.commands.remove(command::Export);
}

bool GameTextCommands::importGame() {
  GameBox *box = program_.gameBox();
  // Closed before the file dialog opens, so cancelling the dialog does not bring the earlier game
  // back.
  program_.closeGame();
  if (!readImportedGame(program_))
    return false;
  if (box)
    showLoadedGame(program_, *box, LoadedBy::Import);
  return program_.game.loaded();
}

void GameTextCommands::exportGame() {
  GameState &game = program_.game;
  if (!game.loaded())
    return;
  const std::string text = buildGameTextExport(game.gameImage.view());
  const std::string initialName = gameExportFileName(game.currentGamePath);
  // The game's own file stays the target of later edits: currentGamePath is left as it is.
  saveAs(program_, program_.gameBox(), text.data(), text.size(), initialName, programstring::ExportTitle);
}

} // namespace zeblo::ui
