/*
 * Carries a CSV import from the menu command to a changed or new game. importCsv reads the text,
 * parses it and lets the dialog decide; until then the game in memory is untouched, so a failure
 * or a cancel simply ends the command. After that appendDraws swaps an extended image into the
 * program's shared game state, or adoptNewGame replaces the open game altogether.
 */
#include "textio/ui/CsvImportCommands.h"

#include "base/FileNames.h"
#include "editing/ui/GameEditingCommands.h"
#include "gamefile/core/GameFileNames.h"
#include "platform/MessageBox.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "textio/core/CsvDrawImport.h"
#include "textio/core/GameTextImport.h"
#include "textio/core/ImportText.h"
#include "textio/ui/CsvImportDialog.h"

namespace zeblo::ui {

namespace {

constexpr const char *kCsvPattern = "*.csv";
constexpr int kHelpPanel = 2240;

} // namespace

CsvImportCommands::CsvImportCommands(Program &program) : program_(program) {
  // The handler holds this object's address, so the destructor has to take the command out again.
  program_.commands.add(command::ImportCsv, [this] { importCsv(); });
}

CsvImportCommands::~CsvImportCommands() { program_.commands.remove(command::ImportCsv); }

QWidget *CsvImportCommands::owner() const { return program_.gameBox(); }

void CsvImportCommands::importCsv() {
  GameState &game = program_.game;
  QWidget *box = owner();
  // Without a game file there is no folder to start from, and the dialog gets the bare pattern.
  const std::string startFolder = game.noFileYet ? std::string() : folderOf(game.currentGamePath);
  std::optional<std::string> chosen =
      runGameFileDialog(program_, box, QStringLiteral("Import CSV"), QStringLiteral("~Open"),
                        platform::FileDialogMode::Open, startFolder + kCsvPattern);
  if (!chosen)
    return;
  const std::string csvPath = *chosen;

  Outcome<std::string> text = readImportText(csvPath, csvImportTitle);
  if (!text.ok()) {
    platform::showMessage(box, *text.message);
    return;
  }
  Outcome<CsvTable> table = readCsv(*text.value);
  if (!table.ok()) {
    platform::showMessage(box, *table.message);
    return;
  }
  // The dialog receives a pointer to this view, so the view is declared before it and outlives it.
  // Without a loaded game the pointer is null.
  const GameView view = game.loaded() ? game.gameImage.view() : GameView();
  CsvImportDialog dialog(std::move(*table.value), csvPath, game.loaded() ? &view : nullptr, box,
                         [this, &dialog] { program_.help().displayPanel(kHelpPanel, &dialog); });
  if (dialog.exec() != QDialog::Accepted)
    return;
  if (!dialog.buildsNewGame()) {
    appendDraws(dialog.plan());
    return;
  }
  // The first table was moved into the dialog, so the text is parsed a second time. It comes from
  // memory, so a change to the file while the dialog was open has no effect.
  Outcome<CsvTable> again = readCsv(*text.value);
  Outcome<GameImage> built = importCsvGame(*again.value, dialog.mapping(), dialog.dateOrder(), csvPath);
  if (!built.ok()) {
    // A failure may come without a message; the command then ends silently.
    if (built.message)
      platform::showMessage(box, *built.message);
    return;
  }
  adoptNewGame(std::move(*built.value), csvPath);
}

// The open game with the new draws, written as a whole: a write that failed or that the user
// withheld leaves both the file and the game in memory as they were.
bool CsvImportCommands::appendDraws(const CsvImportPlan &plan) {
  GameState &game = program_.game;
  QWidget *box = owner();
  Outcome<GameImage> appended = appendCsvDraws(game.gameImage.view(), plan);
  if (!appended.ok()) {
    platform::showMessage(box, *appended.message);
    return false;
  }
  // The old image is moved aside only now because appendCsvDraws still read from it through its
  // view.
  GameImage before = std::move(game.gameImage);
  game.gameImage = std::move(*appended.value);
  // writeGameFile is given the program, not an image, so the new image must already be in place.
  // Every outcome other than Saved brings the old one back.
  if (writeGameFile(program_, box) != SaveOutcome::Saved) {
    game.gameImage = std::move(before);
    return false;
  }
  if (GameBox *gameBox = program_.gameBox()) {
    gameBox->rebuildDrawList();
    gameBox->setSavedNoticePending();
    gameBox->client()->update();
  }
  platform::showMessage(box, Message{csvImportSummary(plan) + ".", csvImportTitle, MessageIcon::Information});
  return true;
}

// As the text import: the open game is closed, the new one is confirmed in Game Import and
// saved through Save As titled "Import"; cancelling either leaves no game.
bool CsvImportCommands::adoptNewGame(GameImage built, const std::string &csvPath) {
  GameBox *box = program_.gameBox();
  program_.closeGame();
  if (!adoptImportedGame(program_, box, std::move(built), importedGameName(csvPath)))
    return false;
  // Without a GameBox there is nothing to refresh, and the draw check below is passed over too.
  if (!box)
    return true;
  // The new game is already the open one at this point, so a failed check has to close it again.
  if (!checkGameDraws(program_, box)) {
    program_.closeGame();
    return false;
  }
  box->rebuildDrawList();
  box->setSavedNoticePending();
  box->client()->update();
  box->enableMenuItem(command::SaveAs, true);
  return true;
}

} // namespace zeblo::ui
