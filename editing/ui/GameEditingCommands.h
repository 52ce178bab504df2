// The GameBox commands of game editing: the Game Information dialog (Create New Game, Change,
// Import and the View window), the draw dialog (first draw, Add, Alter, Erase), and the game
// text import and export flows. install() plugs them into the program.
#pragma once

#include <cstdint>

class QWidget;

namespace zeblo::ui {

class DialogHost;
class Program;

class GameEditingCommands {
public:
  GameEditingCommands(Program &program, DialogHost &host);
  ~GameEditingCommands();
  GameEditingCommands(const GameEditingCommands &) = delete;
  GameEditingCommands &operator=(const GameEditingCommands &) = delete;

  // The modal dialogs, with the GameBox as owner; 1 when saved, 0 otherwise.
  int runGameInformation(int mode);
  int runDrawDialog(int mode);
  // "~Import": the text import, the Game Information dialog in Import mode and Save As titled
  // "Import". True when a game was imported and saved.
  bool importGame();
  // "~Export": the export text through Save As titled "Export".
  void exportGame();
  // "~View": the Game Information view through the dialog host.
  void viewGame();

private:
  QWidget *owner() const;

  Program &program_;
  DialogHost &host_;
};

} // namespace zeblo::ui
