// The GameBox commands of the statistics windows: Total/Odd/Even, General Statistics with its
// number cycle window, and the two combination dialogs. It plugs them into the program (command
// handlers, dialog factories, the refresh sequence, closing with the game and the GameBox) and
// holds the statistics state they share: the rankings of the studied set, the rank positions,
// the Draw Box number and the combination selections.
#pragma once

#include "statistics/core/Combinations.h"
#include "statistics/core/DrawRange.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace zeblo {
class GameView;
}

namespace zeblo::ui {

class CalculateCombinationsDialog;
class DialogHost;
class GeneralStatisticsDialog;
class NumberCycleWindow;
class Program;
class SelectCombinationsDialog;
class TotalOddEvenDialog;

// What the General Statistics dialog and the number cycle window study.
struct GeneralStatisticsState {
  HotTable hot;
  ColdTable cold;
  RankPositions positions;
  unsigned drawBoxNumber = 1; // spin 194's value, kept while the program runs
};

class StatisticsCommands {
public:
  StatisticsCommands(Program &program, DialogHost &host);
  ~StatisticsCommands();
  StatisticsCommands(const StatisticsCommands &) = delete;
  StatisticsCommands &operator=(const StatisticsCommands &) = delete;

  Program &program() { return program_; }
  DialogHost &host() { return host_; }
  GameView game() const;
  // The shared draw range as the statistics count it: never past the last draw.
  DrawRange range() const;

  GeneralStatisticsState general;
  SelectedNumbers selected;

  TotalOddEvenDialog *totalOddEven() const;
  GeneralStatisticsDialog *generalStatistics() const;
  SelectCombinationsDialog *selectCombinations() const;
  CalculateCombinationsDialog *calculateDialog() const;
  NumberCycleWindow *cycleWindow() const;
  // The graph the number cycle window shows; None while it does not exist.
  CycleType cycleType() const;

  // OpenCalculateDialog: the dialog, or the one that exists brought to the front.
  CalculateCombinationsDialog *openCalculateDialog();
  // OpenCycleWindow for the General Statistics dialog (or the existing one brought to the front).
  NumberCycleWindow *openCycleWindow(GeneralStatisticsDialog *partner);
  void closeCycleWindow();
  void closeCalculateDialog();
  // Closes every statistics window that shows draws (the game is going).
  void closeAll();

  // The owner of windows opened from the GameBox.
  QWidget *gameBoxClient() const;

private:
  void refresh(int control);
  void resetSelections();
  void followGame();

  Program &program_;
  DialogHost &host_;
  QPointer<CalculateCombinationsDialog> calculate_;
  QPointer<NumberCycleWindow> cycle_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  // The context of the connections to the game's signals: they end with these commands.
  QObject followsGame_;
  int quitCheck_ = 0;
};

} // namespace zeblo::ui
