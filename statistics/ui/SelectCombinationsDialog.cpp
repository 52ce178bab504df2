/*
 * Lets the user pick two or three numbers and shows how often they came out together in the draw
 * range and how long ago they last did. The chosen numbers and size live in
 * StatisticsCommands::selected, not in the dialog. A spin change or a new size leads to count,
 * which reads the spins, corrects the numbers, stores them and then counts; StatisticsCommands
 * also calls it when the range changes.
 */
#include "statistics/ui/SelectCombinationsDialog.h"

#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/Program.h"
#include "statistics/core/Combinations.h"
#include "statistics/ui/StatisticsCommands.h"

namespace zeblo::ui {

namespace {

// The order matters: entry i is the spin for selected.number[i] in each loop below.
constexpr int kNumberSpins[3] = {selectdlg::First, selectdlg::Second, selectdlg::Third};

} // namespace

SelectCombinationsDialog::SelectCombinationsDialog(const platform::DialogTemplate &dialogTemplate,
                                                   StatisticsCommands &statistics)
    : TemplateDialog(dialogTemplate, nullptr, &statistics.program().resourceModule()),
      statistics_(statistics) {
  for (int id : kNumberSpins)
    spin(id)->setKeyboardTracking(false);
  platform::setCorrectionBeep(this, int(kCorrectionBeepHz), int(kCorrectionBeepMs));
  // The template captions the spins only with the digits above them; each reads as its number.
  nameControl(selectdlg::First, QStringLiteral("First number"));
  nameControl(selectdlg::Second, QStringLiteral("Second number"));
  nameControl(selectdlg::Third, QStringLiteral("Third number"));
}

void SelectCombinationsDialog::onInit() {
  // While this flag is up count returns at once, so half-filled spins are neither read nor stored.
  counting_ = true;
  const SetRule &set = statistics_.game().set(1);
  for (unsigned i = 0; i < 3; ++i) {
    // A set whose high is under its low gets the one-value range low to low.
    spin(kNumberSpins[i])->setLimits(set.low, std::max(set.low, set.high));
    spin(kNumberSpins[i])->setCurrentValue(int(statistics_.selected.number[i]));
  }
  setControlText(selectdlg::Cages, QString::number(statistics_.program().game.cageCount));
  counting_ = false;
  // The size goes back to a pair each time the dialog opens.
  if (QAbstractButton *pair = button(selectdlg::Pair))
    pair->setChecked(true);
  // This also makes the first count, now that the spins are filled and the flag is down.
  chooseSize(2);
}

// For a pair the third spin is disabled but keeps its number, which count still reads and stores.
void SelectCombinationsDialog::chooseSize(unsigned size) {
  statistics_.selected.size = size;
  enableControl(selectdlg::Third, size == 3);
  count(0);
}

void SelectCombinationsDialog::count(int control) {
  if (counting_)
    return;
  counting_ = true;
  const GameView game = statistics_.game();
  SelectedNumbers read = statistics_.selected;
  // A negative value becomes 0 here; converted directly, -1 would turn into a huge unsigned
  // number.
  for (unsigned i = 0; i < 3; ++i)
    read.number[i] = unsigned(std::max(spin(kNumberSpins[i])->currentValue(), 0));
  const SelectedCorrection corrected = correctSelectedNumbers(game, read);
  if (corrected.beep)
    statistics_.host().beep(int(kCorrectionBeepHz), int(kCorrectionBeepMs));
  // The spin the user is working in is rewritten only if its number was corrected. With control 0
  // all three are written.
  for (unsigned i = 0; i < 3; ++i)
    if (corrected.corrected[i] || kNumberSpins[i] != control)
      spin(kNumberSpins[i])->setCurrentValue(int(corrected.numbers.number[i]));
  statistics_.selected = corrected.numbers;
  const Combination c = countSelected(game, statistics_.range(), statistics_.selected);
  setControlText(selectdlg::Total, QString::number(c.total));
  setControlText(selectdlg::Last, QString::number(c.last));
  counting_ = false;
}

void SelectCombinationsDialog::onControl(int id, int code) {
  if (id == selectdlg::Pair || id == selectdlg::Triple) {
    if (code == platform::notify::Clicked)
      chooseSize(id == selectdlg::Triple ? 3 : 2);
    return;
  }
  for (int spinId : kNumberSpins)
    if (id == spinId && code != platform::notify::EndSpin)
      count(id);
}

void SelectCombinationsDialog::onCommand(int id) {
  if (id == selectdlg::Quit)
    statistics_.host().closeStatsDialog(this);
}

void SelectCombinationsDialog::onHelp(int) {
  statistics_.program().help().displayPanel(selectdlg::HelpPanel, this);
}

// The host does the closing, as for Quit, so the frame's own close is refused.
bool SelectCombinationsDialog::onClose() {
  statistics_.host().closeStatsDialog(this);
  return false;
}

void SelectCombinationsDialog::onMove() { statistics_.host().dialogMoved(this); }

} // namespace zeblo::ui
