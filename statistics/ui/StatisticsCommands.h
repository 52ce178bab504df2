// The GameBox commands of the statistics windows: the Range Selector, Total/Odd/Even, General
// Statistics with its number cycle window, and the two combination dialogs. It plugs them into
// the program (command handlers, dialog factories, closing with the game and the GameBox) and
// owns what they share: the draw range and the study selection of General Statistics as
// documents, the rankings of the studied set, the rank positions and the combination
// selections. It follows both documents and brings the open windows up to date in one fixed
// order: Total/Odd/Even, Select, Calculate, General Statistics, then the number cycle window,
// which draws what General Statistics counted.
#pragma once

#include "statistics/core/Combinations.h"
#include "statistics/core/DrawRange.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"
#include "statistics/ui/DrawRangeDocument.h"
#include "statistics/ui/StudySelection.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QWidget;

namespace zeblo {
class GameView;
}

namespace zeblo::ui {

class BucketDocument;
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
};

// What the statistics windows count afresh for: a change of the range, of the studied set or of
// the studied number.
enum class Recount { Range, Set, Number };

class StatisticsCommands {
public:
  // bucket: the PlayBox's Bucket, which the number cycle window adds to.
  StatisticsCommands(Program &program, DialogHost &host, BucketDocument &bucket);
  ~StatisticsCommands();
  StatisticsCommands(const StatisticsCommands &) = delete;
  StatisticsCommands &operator=(const StatisticsCommands &) = delete;

  Program &program() { return program_; }
  BucketDocument &bucket() { return bucket_; }
  DialogHost &host() { return host_; }
  GameView game() const;
  // The draw range as the statistics count it: never past the last draw.
  DrawRange range() const;
  DrawRangeDocument &drawRange() { return drawRange_; }
  StudySelection &study() { return study_; }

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
  NumberCycleWindow *openCycleWindow();
  void closeCycleWindow();
  void closeCalculateDialog();
  // Closes every statistics window that shows draws (the game is going).
  void closeAll();

  // The owner of windows opened from the GameBox.
  QWidget *gameBoxClient() const;

private:
  void rangeChanged(const DrawRangeChange &change);
  void studyChosen(StudyValue which);
  // The refresh sequence over the open windows.
  void recount(Recount cause);
  void resetSelections();
  void followGame();

  Program &program_;
  DialogHost &host_;
  BucketDocument &bucket_;
  DrawRangeDocument drawRange_;
  StudySelection study_;
  QPointer<CalculateCombinationsDialog> calculate_;
  QPointer<NumberCycleWindow> cycle_;
  // The context of the connections to the game's signals: they end with these commands.
  QObject followsGame_;
  int quitCheck_ = 0;
};

} // namespace zeblo::ui
