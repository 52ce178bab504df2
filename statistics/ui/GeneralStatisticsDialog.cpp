/*
 * Shows the figures of one number of one set and ties that number to its hot and cold rank. A spin
 * change is read in onControl and handed to the study selection; refresh and followRank bring the
 * spins in line with what that selection holds. Both go through showNumberFigures, which works out
 * number, ranks and gaps together and settles them in the study, and then announce the result so
 * that the number cycle window can draw again. The hot and cold tables and the rank positions are
 * shared through StatisticsCommands and must be filled before figures are taken from them.
 */
#include "statistics/ui/GeneralStatisticsDialog.h"

#include "platform/Control.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/Pointers.h"
#include "platform/SpinButton.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "statistics/core/HotColdReport.h"
#include "statistics/ui/StatisticsCommands.h"

#include <QPushButton>

namespace zeblo::ui {

namespace {

constexpr int kSaveAsTitleString = 13;

// The upper limit never drops below the lower one: 1 and 0, as for a game without sets, become 1
// to 1. Without a value the call changes the limits alone.
void setSpin(platform::SpinButton *spin, unsigned low, unsigned high, std::optional<unsigned> value = {}) {
  spin->setLimits(int(low), int(std::max(low, high)));
  if (value)
    spin->setCurrentValue(int(*value));
}

} // namespace

GeneralStatisticsDialog::GeneralStatisticsDialog(const platform::DialogTemplate &dialogTemplate,
                                                 StatisticsCommands &statistics)
    : TemplateDialog(dialogTemplate, nullptr, &statistics.program().resourceModule()),
      statistics_(statistics) {
  // With keyboard tracking off a number is not reported digit by digit, so typing 17 does not
  // choose 1 on the way.
  for (int id : {general::Set, general::DrawBoxNumber, general::HotRank, general::ColdRank})
    spin(id)->setKeyboardTracking(false);
  platform::setCorrectionBeep(this, int(kCorrectionBeepHz), int(kCorrectionBeepMs));
}

// Holds the spin's value to the sets the game has and turns it into an index: with 3 sets a spin
// at 5 gives 3, so index 2. A game without sets counts as having one, which gives index 0.
unsigned GeneralStatisticsDialog::setIndex() const {
  const unsigned sets = std::max(statistics_.game().setCount(), 1u);
  return std::clamp(unsigned(std::max(spin(general::Set)->currentValue(), 1)), 1u, sets) - 1;
}

// s counts from 0 but the game's sets count from 1, hence s + 1. The rank spins get limits and no
// value; the number spin also gets the number that comes with the limits.
void GeneralStatisticsDialog::applySetLimits(unsigned s) {
  const SetLimits limits = setDependentLimits(statistics_.game().set(s + 1));
  setSpin(spin(general::HotRank), limits.rankLow, limits.rankHigh);
  setSpin(spin(general::ColdRank), limits.rankLow, limits.rankHigh);
  setSpin(spin(general::DrawBoxNumber), limits.numberLow, limits.numberHigh, limits.number);
}

void GeneralStatisticsDialog::rankSet() {
  GeneralStatisticsState &state = statistics_.general;
  const DrawRange range = statistics_.range();
  // Both tables are marked before the range is tested, so an empty range marks them too, although
  // no ranking follows.
  state.hot.mark();
  state.cold.mark();
  if (range.empty())
    return;
  rankHot(statistics_.game(), range.startDraw(), range.endDraw, state.hot, setIndex());
  rankCold(statistics_.game(), range.startDraw(), range.endDraw, state.cold, setIndex());
}

// The wait pointer lasts until the method returns. A message is shown whenever there is one, so
// the return value, not the message, tells whether the build succeeded.
bool GeneralStatisticsDialog::buildRankPositions() {
  platform::WaitPointer wait;
  const Outcome<Done> built =
      zeblo::buildPositions(statistics_.game(), statistics_.range(), statistics_.general.positions);
  if (built.message)
    platform::showMessage(this, *built.message);
  return built.ok();
}

// An empty range takes the three steps one by one; any other range goes through rankWithPositions.
// Both ways include the rank hits, which is why callers then pass countHits as false to
// showNumberFigures.
void GeneralStatisticsDialog::rankSetWithPositions() {
  GeneralStatisticsState &state = statistics_.general;
  if (statistics_.range().empty()) {
    rankSet();
    buildRankPositions();
    countRankHits(statistics_.game(), statistics_.range(), setIndex(), state.positions, state.hot,
                  state.cold);
    return;
  }
  platform::WaitPointer wait;
  const Outcome<Done> built = rankWithPositions(statistics_.game(), statistics_.range(), setIndex(),
                                                state.hot, state.cold, state.positions);
  if (built.message)
    platform::showMessage(this, *built.message);
}

void GeneralStatisticsDialog::onInit() {
  const GameView game = statistics_.game();
  const SetRule &first = game.set(1);
  // The set spin is filled first because rankSetWithPositions below learns the set from it through
  // setIndex.
  setSpin(spin(general::Set), 1, game.setCount(), 1u);
  setSpin(spin(general::HotRank), 1, rankCount(first));
  setSpin(spin(general::ColdRank), 1, rankCount(first));
  setSpin(spin(general::DrawBoxNumber), first.low, first.high, statistics_.study().values().number);
  rankSetWithPositions(); // counts the rank hits as well

  auto *cycle = new QPushButton(this);
  platform::setControlId(cycle, general::CycleButton);
  cycle->setIcon(statistics_.program().resourceModule().icon(general::CycleIcon));
  cycle->setIconSize(QSize(38, 38));
  cycle->setToolTip(QStringLiteral("Cycle Graphics"));
  cycle->setAccessibleName(QStringLiteral("Cycle Graphics"));
  cycle->resize(42, 42);
  placeAt(cycle, general::CyclePlaceholder);
  cycle->show();
  connect(cycle, &QPushButton::clicked, this, [this] { onCommand(general::CycleButton); });

  // On opening, the number leads and both ranks are found from it.
  showNumberFigures(FigureControl::DrawBoxNumber, false);
}

void GeneralStatisticsDialog::showNumberFigures(FigureControl changed, bool countHits) {
  GeneralStatisticsState &state = statistics_.general;
  const unsigned s = setIndex();
  const SetRule &set = statistics_.game().set(s + 1);
  if (countHits)
    countRankHits(statistics_.game(), statistics_.range(), s, state.positions, state.hot, state.cold);
  SpinValues read{unsigned(spin(general::DrawBoxNumber)->currentValue()),
                  unsigned(spin(general::HotRank)->currentValue()),
                  unsigned(spin(general::ColdRank)->currentValue())};
  // The changed control tells which of the three values leads; the spins are then overwritten with
  // the values that come back.
  const NumberFigures f =
      computeNumberFigures(set, state.hot, state.cold, changed, statistics_.cycleType(), read);
  spin(general::DrawBoxNumber)->setCurrentValue(int(f.spins.drawBoxNumber));
  // A rank of 0 means the number is not in that table, and the spin keeps what it showed.
  if (f.spins.hotRank)
    spin(general::HotRank)->setCurrentValue(int(f.spins.hotRank));
  if (f.spins.coldRank)
    spin(general::ColdRank)->setCurrentValue(int(f.spins.coldRank));
  // A number that is in no table (a set beyond the tables' reach) shows blank fields.
  auto show = [this](int id, bool known, uint32_t value) {
    setControlText(id, known ? QString::number(value) : QString());
  };
  // The draw count and hot rank hits hang on the hot table, the cold rank hits and the three gaps
  // on the cold one, so one group can be blank while the other has values.
  const bool hot = f.spins.hotRank != 0, cold = f.spins.coldRank != 0;
  show(general::Hits, hot, f.hits);
  show(general::HotRankHits, hot, f.hotRankHits);
  show(general::ColdRankHits, cold, f.coldRankHits);
  show(general::AverageGap, cold, f.averageGap);
  show(general::MaxGap, cold, f.maxGap);
  show(general::LastGap, cold, f.lastGap);
  // The values are read back from the spins, so the study holds what the dialog shows. Its sets
  // count from 1.
  statistics_.study().settle({s + 1, unsigned(spin(general::DrawBoxNumber)->value()),
                              unsigned(spin(general::HotRank)->value()),
                              unsigned(spin(general::ColdRank)->value())});
}

void GeneralStatisticsDialog::refresh(Recount cause) {
  const StudyValues &study = statistics_.study().values();
  if (cause == Recount::Set)
    spin(general::Set)->setCurrentValue(int(study.set));
  else if (cause == Recount::Number)
    spin(general::DrawBoxNumber)->setCurrentValue(int(study.number));
  // The game may now have fewer sets than the spin shows: with 2 sets left, a spin at 4 moves to 2
  // before setIndex is used below.
  const unsigned sets = std::max(statistics_.game().setCount(), 1u);
  platform::SpinButton *setSpin = spin(general::Set);
  setSpin->setLimits(1, int(sets));
  setSpin->setCurrentValue(std::clamp(setSpin->currentValue(), 1, int(sets)));
  if (cause == Recount::Set)
    applySetLimits(setIndex());
  // A change of the range ranks the set, rebuilds the positions and counts the rank hits in one
  // pass.
  const bool range = cause == Recount::Range;
  // A change of the number needs no new ranking, since the tables cover the whole set.
  if (range)
    rankSetWithPositions();
  else if (cause != Recount::Number)
    rankSet();
  showNumberFigures(cause == Recount::Number ? FigureControl::DrawBoxNumber : FigureControl::Other, !range);
  statistics_.study().announceSettled();
}

void GeneralStatisticsDialog::followRank(StudyValue which) {
  // Anything but HotRank is taken as the cold rank, so callers must pass one of the two ranks.
  const bool hot = which == StudyValue::HotRank;
  spin(hot ? general::HotRank : general::ColdRank)->setCurrentValue(int(statistics_.study().value(which)));
  showNumberFigures(hot ? FigureControl::HotRank : FigureControl::ColdRank);
  statistics_.study().announceSettled();
}

// Reading can commit typed text and so report a change; statsBusy makes onControl ignore that
// report. The old flag is put back rather than cleared, so a caller already busy stays busy. A
// negative value becomes 0.
unsigned GeneralStatisticsDialog::readQuietly(int id) {
  DialogHost &host = statistics_.host();
  const bool wasBusy = host.statsBusy;
  host.statsBusy = true;
  const int value = spin(id)->currentValue();
  host.statsBusy = wasBusy;
  return unsigned(std::max(value, 0));
}

void GeneralStatisticsDialog::onControl(int id, int code) {
  DialogHost &host = statistics_.host();
  const bool arrow = code == platform::notify::UpArrow || code == platform::notify::DownArrow;
  StudySelection &study = statistics_.study();
  switch (id) {
  case general::DrawBoxNumber:
  case general::Set:
    if (code == platform::notify::ValueChanged && !host.statsBusy)
      study.choose(id == general::Set ? StudyValue::Set : StudyValue::Number, readQuietly(id));
    break;
  case general::HotRank:
  case general::ColdRank:
    // The rank spins also act on the arrow codes, and unlike the number and set spins they stay
    // silent while the dialog is being initialized.
    if ((arrow || code == platform::notify::ValueChanged) && !host.statsBusy && !host.statsInitializing)
      study.choose(id == general::HotRank ? StudyValue::HotRank : StudyValue::ColdRank, readQuietly(id));
    break;
  default:
    break;
  }
}

void GeneralStatisticsDialog::onCommand(int id) {
  switch (id) {
  case general::Quit:
    closeDialog();
    break;
  case general::File:
    writeReport();
    break;
  case general::Calc:
    // The positions feed the rank graphs, so they are rebuilt here while a cycle window exists,
    // and the announcement makes it draw from them.
    if (statistics_.cycleWindow()) {
      buildRankPositions();
      statistics_.study().announceSettled();
    }
    break;
  case general::CycleButton:
    // The positions come before the window because its hot and cold graphs read them. The result
    // is not tested: the window opens even if the build failed.
    buildRankPositions();
    statistics_.openCycleWindow();
    break;
  default:
    break;
  }
}

bool GeneralStatisticsDialog::writeReport() {
  GeneralStatisticsState &state = statistics_.general;
  const DrawRange range = statistics_.range();
  Outcome<SuggestedFile> report =
      buildHotColdReport(statistics_.game(), statistics_.program().game.currentGamePath, range, setIndex(),
                         state.hot, state.cold, state.positions);
  DialogHost &host = statistics_.host();
  const bool wasBusy = host.statsBusy;
  // Rewriting the spins here must not count as a choice by the user. The figures are shown again
  // before the report is tested, so this happens on failure too.
  host.statsBusy = true;
  showNumberFigures(FigureControl::Other);
  host.statsBusy = wasBusy;
  if (!report.ok()) {
    if (report.message)
      platform::showMessage(this, *report.message);
    return false;
  }
  return saveAs(statistics_.program(), this, report.value->text.data(), report.value->text.size(),
                report.value->path, kSaveAsTitleString);
}

void GeneralStatisticsDialog::closeDialog() {
  // The window goes first because its rank graphs read the position block released next.
  statistics_.closeCycleWindow();
  statistics_.general.positions.release();
  statistics_.host().closeStatsDialog(this);
}

void GeneralStatisticsDialog::onHelp(int) {
  statistics_.program().help().displayPanel(general::HelpPanel, this);
}

bool GeneralStatisticsDialog::onClose() {
  closeDialog();
  return false;
}

void GeneralStatisticsDialog::onMove() { statistics_.host().dialogMoved(this); }

} // namespace zeblo::ui
