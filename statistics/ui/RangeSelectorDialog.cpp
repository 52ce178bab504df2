/*
 * Edits the draw range through three spins and shows the first and last draw of that range with
 * their dates. onInit fills the spins from the document; later a spin report passes through
 * onControl to validate, which reads all three back, lets validateDrawRange correct them, rewrites
 * the controls and hands the result to the document. The host's statsBusy flag is shared with the
 * other statistics windows and keeps values set by the code from being taken for the user's. The
 * functions at the end register the dialog with the host, map control ids to range values and find
 * the open dialog.
 */
#include "statistics/ui/RangeSelectorDialog.h"

#include "editing/core/Calendar.h"
#include "platform/Notifications.h"
#include "platform/SpinButton.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/Program.h"
#include "statistics/ui/DrawRangeDocument.h"

namespace zeblo::ui {

using platform::SpinButton;

RangeSelectorDialog::RangeSelectorDialog(const platform::DialogTemplate &dialogTemplate, DialogHost &host,
                                         DrawRangeDocument &range)
    : TemplateDialog(dialogTemplate, nullptr, &host.program().resourceModule()), host_(host), range_(range) {
  // With keyboard tracking off, typing 120 is reported once when the entry is finished, not as 1,
  // 12 and 120, each of which would be corrected and counted.
  for (int id : {rangesel::DrawsToUse, rangesel::Tracking, rangesel::EndDraw})
    if (SpinButton *s = spin(id))
      s->setKeyboardTracking(false);
  platform::setCorrectionBeep(this, int(kCorrectionBeepHz), int(kCorrectionBeepMs));
  // The dates read as what they are; the template's "on" and "," between them say nothing alone.
  nameControl(rangesel::StartMonth, QStringLiteral("Start month"));
  nameControl(rangesel::StartDay, QStringLiteral("Start day"));
  nameControl(rangesel::StartYear, QStringLiteral("Start year"));
  nameControl(rangesel::EndMonth, QStringLiteral("End month"));
  nameControl(rangesel::EndDay, QStringLiteral("End day"));
  nameControl(rangesel::EndYear, QStringLiteral("End year"));
  // Asked for its values while it is the host's Range Selector, not once it is closing.
  connect(&range_, &DrawRangeDocument::shownValuesWanted, this, [this] {
    // Control 0 is none of the spins, so the values are validated as RangeControl::Other.
    if (rangeSelectorOf(host_) == this)
      validate(0);
  });
}

unsigned RangeSelectorDialog::drawCount() const { return host_.program().game.drawCount(); }

// Draws are numbered from 1 but records are indexed from 0, so draw 5 reads record 4. Draw 0,
// which stands for an empty range, and a draw past the last one blank the three fields.
void RangeSelectorDialog::showDrawDate(unsigned draw, int monthId, int dayId, int yearId) {
  const GameState &game = host_.program().game;
  if (draw < 1 || draw > game.drawCount()) {
    for (int id : {monthId, dayId, yearId})
      setControlText(id, QString());
    return;
  }
  const DrawRecord &record = game.gameImage.draw(draw - 1);
  setControlText(monthId, QString::fromLatin1(monthName(record.month)));
  setControlText(dayId, QString::number(record.day));
  setControlText(yearId, QString::number(record.year));
}

void RangeSelectorDialog::onInit() {
  const DrawRange &r = range_.range();
  const unsigned count = drawCount();
  SpinLimits use = drawsToUseLimitsAtCreation(r, count);
  SpinLimits track = trackingLimits(count);
  SpinLimits end = endDrawLimits(count);
  // Each spin gets its limits before its value, so the value is set against the limits that belong
  // to it.
  spin(rangesel::DrawsToUse)->setLimits(int(use.low), int(use.high));
  spin(rangesel::DrawsToUse)->setCurrentValue(int(r.drawsToUse));
  spin(rangesel::Tracking)->setLimits(int(track.low), int(track.high));
  spin(rangesel::Tracking)->setCurrentValue(int(r.tracking));
  spin(rangesel::EndDraw)->setLimits(int(end.low), int(end.high));
  spin(rangesel::EndDraw)->setCurrentValue(int(r.endDraw));
  // An empty range has no first draw: startDraw() is not asked, and 0 is shown with a blank date.
  setControlText(rangesel::StartDraw, QString::number(r.empty() ? 0 : r.startDraw()));
  showDrawDate(r.empty() ? 0 : r.startDraw(), rangesel::StartMonth, rangesel::StartDay, rangesel::StartYear);
  showDrawDate(r.endDraw, rangesel::EndMonth, rangesel::EndDay, rangesel::EndYear);
}

void RangeSelectorDialog::validate(int control) {
  DrawRange read;
  read.drawsToUse = uint32_t(spin(rangesel::DrawsToUse)->currentValue());
  read.tracking = uint32_t(spin(rangesel::Tracking)->currentValue());
  read.endDraw = uint32_t(spin(rangesel::EndDraw)->currentValue());
  const RangeControl changed = rangeControlOf(control);

  const unsigned count = drawCount();
  // The beep test below asks spin(control) only after changed has proved to be one of the three;
  // for control 0 there is no spin to ask.
  RangeValidation v = validateDrawRange(read, changed, count);
  // A typed value the spin itself brought to a limit has had its beep already.
  if (v.beep && !(changed != RangeControl::Other && spin(control)->reportsCorrection()))
    host_.beep(int(kCorrectionBeepHz), int(kCorrectionBeepMs));
  // The limits of "Tracking" and "End" follow the draws, which may have changed meanwhile.
  SpinLimits limits = endDrawLimits(count);
  spin(rangesel::Tracking)->setLimits(int(limits.low), int(limits.high));
  spin(rangesel::Tracking)->setCurrentValue(int(v.range.tracking));
  spin(rangesel::EndDraw)->setLimits(int(limits.low), int(limits.high));
  spin(rangesel::EndDraw)->setCurrentValue(int(v.range.endDraw));
  // The end date is rewritten only when validation reports a change, whereas the start is derived
  // from the whole range and is written on each pass.
  if (v.endDateChanged)
    showDrawDate(v.range.endDraw, rangesel::EndMonth, rangesel::EndDay, rangesel::EndYear);
  // These limits come out of the validation and not from the draw count alone, so they can be set
  // only after it has run.
  spin(rangesel::DrawsToUse)->setLimits(int(v.drawsToUse.low), int(v.drawsToUse.high));
  spin(rangesel::DrawsToUse)->setCurrentValue(int(v.range.drawsToUse));
  const unsigned start = v.range.empty() ? 0 : v.range.startDraw();
  setControlText(rangesel::StartDraw, QString::number(start));
  showDrawDate(start, rangesel::StartMonth, rangesel::StartDay, rangesel::StartYear);
  // The selector shows the corrected values before the windows that follow the range count.
  range_.edit(v.range, changed);
}

// statsBusy stays up until validate has returned, including the document's edit.
// StatisticsCommands::recount restores the value it found, so a recount inside that call does not
// lower the flag early.
void RangeSelectorDialog::onControl(int id, int code) {
  if (code != platform::notify::ValueChanged || host_.statsBusy)
    return;
  if (rangeControlOf(id) == RangeControl::Other)
    return;
  // The spins report the values set here and by the windows that follow; none is acted on.
  host_.statsBusy = true;
  validate(id);
  host_.statsBusy = false;
}

// Hiding leaves the spins' values and the connection to the document in place.
void RangeSelectorDialog::onCommand(int id) {
  if (id == rangesel::Quit)
    hide();
}

void RangeSelectorDialog::onHelp(int) { host_.program().help().displayPanel(rangesel::HelpPanel, this); }

void RangeSelectorDialog::onMove() { host_.dialogMoved(this); }

// The factory keeps references to host and range, and so does each dialog it makes; both must
// outlive them.
void installRangeSelector(DialogHost &host, DrawRangeDocument &range) {
  host.setFactory(hosted::RangeSelector,
                  [&host, &range](const platform::DialogTemplate &t) -> platform::TemplateDialog * {
                    return new RangeSelectorDialog(t, host, range);
                  });
}

// StartDraw (313) falls to Other although its id lies between the spins', because it is a derived
// display and not an input. onControl relies on Other to ignore such controls.
RangeControl rangeControlOf(int control) {
  switch (control) {
  case rangesel::DrawsToUse:
    return RangeControl::DrawsToUse;
  case rangesel::Tracking:
    return RangeControl::Tracking;
  case rangesel::EndDraw:
    return RangeControl::EndDraw;
  default:
    return RangeControl::Other;
  }
}

// Gives null both when the host holds no such window and when the window is of another class.
RangeSelectorDialog *rangeSelectorOf(const DialogHost &host) {
  return qobject_cast<RangeSelectorDialog *>(host.handle(DialogHandle::RangeSelector));
}

} // namespace zeblo::ui
