/*
 * Shows the sum, average and odd and even figures of one draw beside those of the whole draw
 * range. A DrawEditor in browse mode supplies the draw: onControl passes it the spin's value, then
 * copies its controls back to the dialog and recomputes the draw's figures. The range figures do
 * not depend on the draw shown; they are filled in onInit and again when StatisticsCommands
 * recounts.
 */
#include "statistics/ui/TotalOddEvenDialog.h"

#include "editing/ui/DrawDialog.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/Program.h"
#include "statistics/core/DrawFigures.h"
#include "statistics/ui/StatisticsCommands.h"

namespace zeblo::ui {

namespace {

// The ids must follow the order of this array: total, average, odd total, even total, odd count,
// even count.
void showFigures(platform::TemplateDialog &dialog, const std::array<int, 6> &ids, const DrawFigures &f) {
  const uint32_t values[6] = {f.total, f.average, f.oddTotal, f.evenTotal, f.oddCount, f.evenCount};
  for (size_t i = 0; i < ids.size(); ++i)
    dialog.setControlText(ids[i], QString::number(values[i]));
}

bool isDrawSpin(int id) {
  return id == drawdlg::DrawNumber || id == drawdlg::Day || id == drawdlg::Year ||
         drawdlg::pickPosition(id) >= 0;
}

} // namespace

TotalOddEvenDialog::TotalOddEvenDialog(const platform::DialogTemplate &dialogTemplate,
                                       StatisticsCommands &statistics)
    : TemplateDialog(dialogTemplate, nullptr, &statistics.program().resourceModule()),
      statistics_(statistics) {
  browser_ = std::make_unique<DrawEditor>(statistics.program().game.gameImage, DrawMode::Browse, false, false,
                                          DrawServices{});
  if (platform::SpinButton *draw = spin(drawdlg::DrawNumber))
    draw->setKeyboardTracking(false);
  platform::setCorrectionBeep(this, int(kCorrectionBeepHz), int(kCorrectionBeepMs));
  // The date of the draw, beside "Draw#" without labels of its own in the template.
  nameControl(drawdlg::Weekday, QStringLiteral("Weekday"));
  nameControl(drawdlg::Month, QStringLiteral("Month"));
  nameControl(drawdlg::Day, QStringLiteral("Day"));
  nameControl(drawdlg::Year, QStringLiteral("Year"));
}

void TotalOddEvenDialog::onInit() {
  // The editor is initialized before its controls are copied to the dialog, and showDrawFigures
  // comes after that copy because it reads the draw number from the spin.
  browser_->initialize();
  placeDrawFillers(*this, browser_->controls(), fillers_);
  showDrawControls(*this, browser_->controls());
  showDrawFigures();
  showRangeFigures();
}

void TotalOddEvenDialog::showDrawFigures() {
  const GameView game = statistics_.game();
  const int shown = spin(drawdlg::DrawNumber)->currentValue();
  // Without a valid draw, as in a game with none, the fields keep what they showed.
  if (shown < 1 || unsigned(shown) > game.drawCount())
    return;
  showFigures(*this, toe::DrawFields, drawFigures(game.draw(unsigned(shown) - 1), countedPositions(game)));
}

void TotalOddEvenDialog::showRangeFigures() {
  showFigures(*this, toe::RangeFields, rangeFigures(statistics_.game(), statistics_.range()));
}

void TotalOddEvenDialog::onControl(int id, int code) {
  DialogHost &host = statistics_.host();
  // Other notifications are dropped, and so are reports made while statsBusy is up, such as those
  // caused by showDrawControls below.
  const bool spinCode = code == platform::notify::UpArrow || code == platform::notify::DownArrow ||
                        code == platform::notify::ValueChanged;
  if (!spinCode || host.statsBusy || !isDrawSpin(id))
    return;
  host.statsBusy = true;
  // The draws may have become fewer: "Draw#" never goes past the last one.
  const unsigned count = statistics_.program().game.drawCount();
  DrawControls &c = browser_->controls();
  // With no draws left the limits become 1 to 1, not the reversed 1 to 0. They are set before the
  // value, so the number is taken against the current draw count.
  c.drawNumber.setLimits(1, int(std::max(count, 1u)));
  c.drawNumber.set(spin(drawdlg::DrawNumber)->currentValue());
  // The id tells the editor which control the user moved.
  browser_->showDraw(id);
  showDrawControls(*this, c);
  showDrawFigures();
  host.statsBusy = false;
}

void TotalOddEvenDialog::onCommand(int id) {
  if (id == toe::Quit)
    statistics_.host().closeStatsDialog(this);
}

void TotalOddEvenDialog::onHelp(int) { statistics_.program().help().displayPanel(toe::HelpPanel, this); }

// The host closes the window, so the frame's own close is refused.
bool TotalOddEvenDialog::onClose() {
  statistics_.host().closeStatsDialog(this);
  return false;
}

void TotalOddEvenDialog::onMove() { statistics_.host().dialogMoved(this); }

} // namespace zeblo::ui
