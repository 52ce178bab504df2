// The GameBox commands "~Import" and "~Export": a game read from its text form (confirmed in
// Game Information and saved through Save As titled "Import"), and the game written as text
// through Save As titled "Export". The constructor registers them in the program's commands.
#pragma once

class QWidget;

namespace zeblo::ui {

class Program;

class GameTextCommands {
public:
  explicit GameTextCommands(Program &program);
  ~GameTextCommands();
  GameTextCommands(const GameTextCommands &) = delete;
  GameTextCommands &operator=(const GameTextCommands &) = delete;

  // The open game is closed; true when a game was imported and saved.
  bool importGame();
  void exportGame();

private:
  Program &program_;
};

} // namespace zeblo::ui
