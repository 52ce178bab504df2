// The GameBox commands of game editing: the Game Information dialog (Create New Game, Change,
// Import and the View window) and the draw dialog (first draw, Add, Alter, Erase). The
// constructor registers them in the program's commands; adoptImportedGame takes a game that an
// import built through Game Information and Save As.
#pragma once

#include "editing/core/DrawEditor.h"
#include "editing/ui/GameInfoDialog.h"
#include "gamefile/core/GameImage.h"

#include <string>

class QWidget;

namespace zeblo::ui {

class DialogHost;
class GameBox;
class Program;

class GameEditingCommands {
public:
  GameEditingCommands(Program &program, DialogHost &host);
  ~GameEditingCommands();
  GameEditingCommands(const GameEditingCommands &) = delete;
  GameEditingCommands &operator=(const GameEditingCommands &) = delete;

  // The modal dialogs, with the GameBox as owner; 1 when saved, 0 otherwise. firstDraw: the
  // draw dialog asks for the first draw of a game being created.
  int runGameInformation(GameInfoMode mode);
  int runDrawDialog(DrawMode mode, bool firstDraw = false);

  // "Create ~New Game...": Game Information, then the first draw.
  void newGame();
  // "~Add Draw", "~Alter Last Draw", "~Erase Last Draw".
  void changeDraws(DrawMode mode);
  // "~Change..." after its warning.
  void changeGame();
  // "~View": the Game Information view through the dialog host.
  void viewGame();

private:
  QWidget *owner() const;

  Program &program_;
  DialogHost &host_;
};

// Takes an imported game as the current one: the Bucket is reset, Game Information confirms it
// in Import mode and Save As titled "Import" names its file, starting on initialName. Cancelling
// either closes the game. True when the game was saved and is now the current game.
bool adoptImportedGame(Program &program, QWidget *owner, GameImage imported, const std::string &initialName);

} // namespace zeblo::ui
