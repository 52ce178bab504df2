// "Calculate Number Combinations" (template 321): every pair and triple of set 1's numbers that
// came out at least a minimum number of times within the draw range, one result at a time
// through "Item #", and the combinations report. A window of its own beside the hosted dialogs.
#pragma once

#include "platform/TemplateDialog.h"
#include "statistics/core/Combinations.h"
#include "statistics/core/DrawRange.h"

namespace zeblo::ui {

class StatisticsCommands;

namespace calcdlg {
constexpr int Cages = 332;
constexpr int Item = 200;
constexpr int First = 139, Second = 140, Third = 141;
constexpr int Total = 143, Last = 216;
constexpr int Hits = 203;
constexpr int Ok = 148, Quit = 149, File = 151, Help = 150;
constexpr int HelpPanel = 2433;
constexpr int MinHitsLow = 3, MinHitsHigh = 9, MinHitsDefault = 4;
} // namespace calcdlg

class CalculateCombinationsDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  CalculateCombinationsDialog(const platform::DialogTemplate &dialogTemplate, StatisticsCommands &statistics);

  // OpenCalculateDialog after the window exists: the Range Selector button, the position.
  void openDialog();
  void closeDialog();

  const CombinationResults &results() const { return results_; }
  bool calculating() const { return calculating_; }
  bool closed() const { return closed_; }

  // "OK": the calculation and its display.
  void calculate();
  // After a change of the minimum hits or of the range: "OK" again, no result shown.
  void invalidateResults();
  // "File": the combinations report through Save As; true when it was written.
  bool writeReport();

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;
  void onMove() override;

private:
  void showResult(unsigned n);
  void showTrying(const Combination &c, size_t found);

  StatisticsCommands &statistics_;
  CombinationResults results_;
  unsigned resultsHits_ = 0;
  int shownHits_ = 0;
  DrawRange resultsRange_;
  bool calculating_ = false;
  bool calcInitializing_ = true;
  bool locked_ = false;
  bool closed_ = false;
};

} // namespace zeblo::ui
