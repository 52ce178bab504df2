/*
 * Runs a combination search from a modeless window and lets the user step through the results.
 * calculate() records the range and minimum hits, fills results_ on a worker thread and shows the
 * first entry; writeReport later uses those recorded values. onControl answers a change of the
 * minimum hits with invalidateResults, which blocks stepping and the report until the next
 * calculation. calcInitializing_ and calculating_ keep the code's own control updates from being
 * taken for user edits. Game editing stays locked from onInit until closeDialog.
 */
#include "statistics/ui/CalculateCombinationsDialog.h"

#include "platform/BackgroundWork.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/Pointers.h"
#include "platform/SpinButton.h"
#include "platform/WindowPosition.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/GameFileCommands.h"
#include "shell/ui/Program.h"
#include "statistics/core/CombinationReport.h"
#include "statistics/ui/StatisticsCommands.h"

#include <QToolButton>

#include <chrono>

namespace zeblo::ui {

namespace {

// openDialog and onMove must use the same key, or a saved position is not found again.
const char *const kPositionKey = "COMBOADLGSWP";
constexpr int kSaveAsTitleString = 13;
// The Game Box button that closeDialog enables again.
constexpr int kCalculateButton = 420;
// How often a long calculation shows its progress.
constexpr std::chrono::milliseconds kProgressInterval{50};

// Searches on a worker thread, over a copy of the game, while the window shows the numbers it
// is trying and what it found so far; user input waits until the results are complete.
CombinationResults calculateOffWindowThread(const GameView &game, const DrawRange &range, unsigned hits,
                                            const std::function<void(Combination, size_t)> &showTrying) {
  // The header and the draw records lie in one block, so a single range copies both. The worker
  // uses this copy and the other locals by reference, so wait() must return before this function
  // does.
  const std::vector<uint8_t> copy(game.bytes(), game.bytes() + game.header().headerSize +
                                                    size_t(game.drawCount()) * ZEBLO_DRAW_RECORD_SIZE);
  CombinationResults results;
  platform::BackgroundWork work;
  work.start([&](const std::stop_token &) {
    auto shown = std::chrono::steady_clock::now();
    results = calculateCombinations(
        GameView(copy.data()), range, hits, [&](const Combination &trying, const CombinationResults &found) {
          const auto now = std::chrono::steady_clock::now();
          // Limits the updates: of calls 10, 30 and 60 ms after the start, only the last is shown.
          if (now - shown < kProgressInterval)
            return;
          shown = now;
          // Qt widgets may only be touched from the GUI thread, so the update is posted. The
          // combination and the count are captured by value because the search moves on meanwhile.
          work.post([&showTrying, trying, n = found.results.size()] { showTrying(trying, n); });
        });
  });
  work.wait(platform::InputWhileWaiting::Held);
  return results;
}

} // namespace

CalculateCombinationsDialog::CalculateCombinationsDialog(const platform::DialogTemplate &dialogTemplate,
                                                         StatisticsCommands &statistics)
    : TemplateDialog(dialogTemplate, nullptr, &statistics.program().resourceModule()),
      statistics_(statistics) {
  // closeDialog schedules the deletion itself, so Qt must not delete the window on close as well.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // A typed value is reported when the entry is finished, not at each key, so a half-typed number
  // does not discard results.
  spin(calcdlg::Hits)->setKeyboardTracking(false);
  platform::setCorrectionBeep(this, int(kCorrectionBeepHz), int(kCorrectionBeepMs));
}

void CalculateCombinationsDialog::openDialog() {
  // Stays set until onInit has filled the controls, so onControl and onMove ignore what happens
  // before that.
  calcInitializing_ = true;
  calculating_ = false;
  statistics_.host().addRangeButton(this);
  showModeless();
  Program &program = statistics_.program();
  if (!platform::restoreWindowPosition(program.profile(), this, QString::fromLatin1(kPositionKey),
                                       program.screenSize().height())) {
    show();
    activateWindow();
  }
}

void CalculateCombinationsDialog::onInit() {
  setControlText(calcdlg::Cages, QString::number(statistics_.program().game.cageCount));
  spin(calcdlg::Item)->setLimits(0, 0);
  spin(calcdlg::Item)->setCurrentValue(0);
  for (int id : {calcdlg::First, calcdlg::Second, calcdlg::Third})
    setControlText(id, QString());
  setControlText(calcdlg::Total, QStringLiteral("0"));
  setControlText(calcdlg::Last, QStringLiteral("0"));
  spin(calcdlg::Hits)->setLimits(calcdlg::MinHitsLow, calcdlg::MinHitsHigh);
  spin(calcdlg::Hits)->setCurrentValue(calcdlg::MinHitsDefault);
  // Matches the spin's starting value, so a later report of that same value counts as no change.
  shownHits_ = calcdlg::MinHitsDefault;
  calcInitializing_ = false;
  statistics_.program().lockGameEditing(true);
  // Remembered so that closeDialog releases the lock only if it was taken here.
  locked_ = true;
}

// Items count from 1, so item 1 is results[0]. Zero or a number past the end leaves the fields as
// they are. A pair leaves the third field blank.
void CalculateCombinationsDialog::showResult(unsigned n) {
  if (n == 0 || n > results_.results.size())
    return;
  const Combination &c = results_.results[n - 1];
  setControlText(calcdlg::First, QString::number(c.first));
  setControlText(calcdlg::Second, QString::number(c.second));
  setControlText(calcdlg::Third, c.size == 3 ? QString::number(c.third) : QString());
  setControlText(calcdlg::Total, QString::number(c.total));
  setControlText(calcdlg::Last, QString::number(c.last));
}

// During the search the item spin counts the combinations found; afterwards it selects one of
// them. Total and Last are not updated here.
void CalculateCombinationsDialog::showTrying(const Combination &c, size_t found) {
  setControlText(calcdlg::First, QString::number(c.first));
  setControlText(calcdlg::Second, QString::number(c.second));
  setControlText(calcdlg::Third, c.size == 3 ? QString::number(c.third) : QString());
  spin(calcdlg::Item)->setCurrentValue(int(found));
}

void CalculateCombinationsDialog::calculate() {
  // Stays disabled after the calculation too, until invalidateResults enables it.
  enableControl(calcdlg::Ok, false);
  platform::SpinButton *item = spin(calcdlg::Item);
  // The spin needs room for the running count that showTrying puts into it.
  item->setLimits(0, int(kMaxCombinationResults));
  item->setCurrentValue(0);
  item->setEnabled(true);
  calculating_ = true;
  platform::SpinButton *hits = spin(calcdlg::Hits);
  // Recorded with the results, so the report describes the search that was made even if the
  // controls or the range change later.
  resultsHits_ = unsigned(hits->currentValue());
  resultsRange_ = statistics_.range();
  {
    platform::WaitPointer wait;
    setControlText(calcdlg::Third, QString());
    results_ = calculateOffWindowThread(
        statistics_.game(), resultsRange_, resultsHits_,
        [this](const Combination &trying, size_t found) { showTrying(trying, found); });
  }
  setControlText(calcdlg::Third, QString());
  const int count = int(results_.results.size());
  if (count > 0) {
    // calculating_ is still set, so onControl ignores the spin's value change and the first result
    // has to be shown directly.
    item->setLimits(1, count);
    item->setCurrentValue(1);
    showResult(1);
  } else {
    setControlText(calcdlg::First, QString());
    setControlText(calcdlg::Second, QString());
    item->setLimits(0, 0);
    item->setCurrentValue(0);
  }
  calculating_ = false;
  item->setEnabled(true);
  enableControl(calcdlg::File, true);
}

// results_ keeps its content, but a spin fixed at 0 makes showResult return at once, so old
// entries cannot be stepped through.
void CalculateCombinationsDialog::invalidateResults() {
  enableControl(calcdlg::Ok, true);
  platform::SpinButton *item = spin(calcdlg::Item);
  item->setLimits(0, 0);
  item->setCurrentValue(0);
  item->setEnabled(false);
  // The report would no longer describe what the window shows.
  enableControl(calcdlg::File, false);
}

// A failure that carries no message ends quietly with false.
bool CalculateCombinationsDialog::writeReport() {
  Program &program = statistics_.program();
  Outcome<SuggestedFile> report = buildCombinationReport(statistics_.game(), program.game.currentGamePath,
                                                         resultsRange_, resultsHits_, results_.results);
  if (!report.ok()) {
    if (report.message)
      platform::showMessage(this, *report.message);
    return false;
  }
  // The game's own file stays the target of later game edits.
  const SuggestedFile &file = *report.value;
  return saveAs(program, this, file.text.data(), file.text.size(), file.path, kSaveAsTitleString);
}

void CalculateCombinationsDialog::onControl(int id, int code) {
  // The search itself sets the item spin while it runs; those reports are not acted on.
  const bool arrow = code == platform::notify::UpArrow || code == platform::notify::DownArrow;
  const bool changed = code == platform::notify::ValueChanged;
  if (id == calcdlg::Item) {
    if (arrow || (changed && !calcInitializing_ && !calculating_))
      showResult(unsigned(std::max(spin(calcdlg::Item)->currentValue(), 0)));
  } else if (id == calcdlg::Hits) {
    // A report of the same value (the field losing the focus) is no change of the hits.
    const int hits = spin(calcdlg::Hits)->currentValue();
    if (changed && hits == shownHits_)
      return;
    if (!calculating_ && (arrow || (changed && !calcInitializing_))) {
      // Stored first, so a value report that follows an arrow with the same number is dropped by
      // the test above.
      shownHits_ = hits;
      invalidateResults();
    }
  }
}

void CalculateCombinationsDialog::onCommand(int id) {
  switch (id) {
  case calcdlg::Ok:
    if (!calculating_)
      calculate();
    break;
  case calcdlg::Quit:
    // Posting a close message leaves the decision to onClose, which holds back during a
    // calculation.
    post(platform::WindowMessage::close());
    break;
  case calcdlg::File:
    writeReport();
    break;
  default:
    break;
  }
}

// Runs its steps once; closed_ keeps a second call from releasing the lock again. The deletion is
// deferred because the call can come from one of the window's own handlers.
void CalculateCombinationsDialog::closeDialog() {
  if (closed_)
    return;
  closed_ = true;
  Program &program = statistics_.program();
  if (locked_)
    program.lockGameEditing(false);
  if (GameBox *box = program.gameBox()) {
    box->enableMenuItem(command::CalculateCombinations, true);
    if (QToolButton *button = box->button(kCalculateButton))
      button->setEnabled(true);
  }
  hide();
  deleteLater();
}

void CalculateCombinationsDialog::onHelp(int) {
  statistics_.program().help().displayPanel(calcdlg::HelpPanel, this);
}

// A close request during a calculation is dropped, since calculate() still has to write to this
// object's members when the search returns.
bool CalculateCombinationsDialog::onClose() {
  if (!calculating_)
    closeDialog();
  return false;
}

void CalculateCombinationsDialog::onMove() {
  // Moves made while the window is being set up or hidden are not the user's placement and are not
  // saved.
  if (calcInitializing_ || !isVisible())
    return;
  Program &program = statistics_.program();
  platform::saveWindowPosition(program.profile(), this, QString::fromLatin1(kPositionKey),
                               program.screenSize().height());
}

} // namespace zeblo::ui
