// " General Statistics" (template 310): one number of one set at a time, its draw count, its hot
// and cold rank with their rank hits and its gap figures; the number chosen directly or through
// a rank. What it studies is the study selection: it writes the user's choices there and
// settles the selection (the number at a rank, the ranks of a number) for the number cycle
// window to draw. It opens the number cycle window, the Range Selector and the hot/cold report.
#pragma once

#include "platform/TemplateDialog.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/ui/StudySelection.h"

namespace zeblo::ui {

class StatisticsCommands;
enum class Recount;

namespace general {
constexpr int Set = 326;
constexpr int DrawBoxNumber = 194;
constexpr int HotRank = 208;
constexpr int ColdRank = 207;
constexpr int Hits = 209;
constexpr int HotRankHits = 215;
constexpr int ColdRankHits = 214;
constexpr int AverageGap = 204, MaxGap = 205, LastGap = 206;
constexpr int Quit = 192;
constexpr int File = 191;
constexpr int Help = 193;
constexpr int Calc = 196;
constexpr int CycleButton = 230;
constexpr int CyclePlaceholder = 228;
constexpr int CycleIcon = 414;
constexpr int DrawCycle = 211, HotCycle = 212, ColdCycle = 213;
constexpr int HelpPanel = 2421;
} // namespace general

class GeneralStatisticsDialog : public platform::TemplateDialog {
  Q_OBJECT
public:
  GeneralStatisticsDialog(const platform::DialogTemplate &dialogTemplate, StatisticsCommands &statistics);

  void onInit() override;
  void onControl(int id, int code) override;
  void onCommand(int id) override;
  void onHelp(int id) override;
  bool onClose() override;
  void onMove() override;

  // Its step of the refresh sequence: counts afresh for a change of the range, of the set or of
  // the number (shown as the study selection holds it), and settles the selection.
  void refresh(Recount cause);
  // A hot or cold rank was chosen: shows the figures of the number at that rank.
  void followRank(StudyValue which);
  // ShowNumberFigures on the dialog: settles the number and both ranks from the value that
  // changed, shows the figures and keeps the settled values in the study selection; countHits
  // false when the rank hits were just counted.
  void showNumberFigures(FigureControl changed, bool countHits = true);
  // The set shown (0-based).
  unsigned setIndex() const;
  // The hot/cold report through Save As; true when the file was written.
  bool writeReport();
  // Close: the cycle window first, then the position block, then the host's close.
  void closeDialog();

private:
  void rankSet();
  bool buildRankPositions();
  // rankSet and buildRankPositions together.
  void rankSetWithPositions();
  void applySetLimits(unsigned s);
  // A spin's value, read (and what was typed committed) without acting on its report.
  unsigned readQuietly(int id);

  StatisticsCommands &statistics_;
};

} // namespace zeblo::ui
