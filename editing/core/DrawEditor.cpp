/*
 * Drives the draw dialog through c_, the state of its controls, and game_, which it changes
 * directly. initialize must come first, because it sets total_ and the control limits that the
 * reactions rely on. pickChanged and dateChanged alter just c_ and the flags, while appending or
 * altering a draw passes the numbers through picksOnDisplay before they reach the game. Three
 * flags steer the closing: changed_ makes cancel ask, appended_ tells save that draws added by
 * Next still need writing, and picksModified_ that the draw on display has yet to be added.
 */
#include "editing/core/DrawEditor.h"

#include "editing/core/DrawPicks.h"
#include "editing/core/EditingMessages.h"

#include <algorithm>

namespace zeblo {

// The two id blocks are not adjacent, so the second is shifted by 10: id 238 is position 10 and id
// 247 is position 19.
int drawdlg::pickPosition(int id) {
  if (id >= FirstPickRow1 && id < FirstPickRow1 + 10)
    return id - FirstPickRow1;
  if (id >= FirstPickRow2 && id < FirstPickRow2 + 10)
    return id - FirstPickRow2 + 10;
  return -1;
}

const char *drawDialogTitle(DrawMode mode, bool firstDraw) {
  switch (mode) {
  case DrawMode::Add:
    return "Add a Draw (Fill in the Numbers)";
  case DrawMode::Alter:
    return firstDraw ? "Enter First Draw (Insert Draw Numbers)" : "Alter a Draw (Select Draw Number)";
  case DrawMode::Erase:
    return "Erase Last Draw";
  case DrawMode::Browse:
    return "Total/Odd/Even Statistics";
  }
  return "";
}

int drawDialogHelpPanel(DrawMode mode) {
  switch (mode) {
  case DrawMode::Add:
    return 2320;
  case DrawMode::Alter:
    return 2330;
  case DrawMode::Erase:
    return 2340;
  case DrawMode::Browse:
    return 2350;
  }
  return 2320;
}

// firstDraw_ can be true only in Alter mode, so the other methods test it without looking at the
// mode.
DrawEditor::DrawEditor(GameImage &game, DrawMode mode, bool firstDraw, bool rangeErrorsAccepted,
                       DrawServices services)
    : game_(game), mode_(mode), firstDraw_(firstDraw && mode == DrawMode::Alter),
      rangeErrorsAccepted_(rangeErrorsAccepted), services_(std::move(services)) {}

// Add alone works on a game without draws; the other modes start by showing the last recorded
// draw.
std::optional<Message> DrawEditor::refusal(const GameImage &game, DrawMode mode) {
  if (mode != DrawMode::Add && game.header().drawCount == 0)
    return noDrawsMessage();
  return std::nullopt;
}

// A position outside every set falls back to set 1, because setOfPosition returns 0 there and sets
// are numbered from 1.
const SetRule &DrawEditor::setOf(unsigned p) const {
  unsigned s = setOfPosition(view(), p);
  return view().set(std::max(s, 1u));
}

int DrawEditor::pickHigh(unsigned p) const { return rangeErrorsAccepted_ ? 99 : setOf(p).high; }

std::optional<CalendarDate> DrawEditor::lastDate() const {
  if (drawCount() == 0)
    return std::nullopt;
  return dateOf(game_.draw(drawCount() - 1));
}

void DrawEditor::showDate(const CalendarDate &date) {
  c_.weekday = weekdayName(weekdayOf(date));
  c_.month = monthName(date.month);
  c_.day.set(int(date.day));
  c_.year.set(int(date.year));
}

// Reads the date back from the controls and replaces what cannot form a date: an unknown month
// name counts as January, a negative year as 0 and a day below 1 as 1.
CalendarDate DrawEditor::shownDate() const {
  unsigned month = monthFromName(c_.month);
  return {unsigned(std::max(c_.year.value, 0)), month == 0 ? 1 : month, unsigned(std::max(c_.day.value, 1))};
}

void DrawEditor::initialize() {
  c_ = DrawControls{};
  entered_.fill(false);
  changed_ = appended_ = picksModified_ = false;
  // totalPicksOf caps the total at ZEBLO_MAX_PICKS, which keeps the loops up to total_ inside the
  // fixed arrays.
  total_ = totalPicksOf(view());
  const unsigned count = drawCount();

  // Set markers above the first position of each set after the first.
  c_.markers.fill("->");
  c_.markers[0] = "1:";
  for (unsigned s = 2; s <= view().setCount(); ++s) {
    SetPositions pos = view().setPositions(s);
    if (pos.count > 0 && pos.first < ZEBLO_MAX_PICKS)
      c_.markers[pos.first] = std::to_string(s) + ":";
  }

  for (unsigned p = 0; p < ZEBLO_MAX_PICKS; ++p) {
    c_.picks[p].enabled = false;
    c_.positionShown[p] = p < total_;
    c_.picks[p].visible = p < total_;
  }
  c_.secondRowLabelsShown = total_ >= 11;

  if (mode_ != DrawMode::Add && count > 0) {
    const DrawRecord &last = game_.draw(count - 1);
    for (unsigned p = 0; p < total_; ++p) {
      SpinState &spin = c_.picks[p];
      spin.enabled = true;
      spin.setLimits(setOf(p).low, pickHigh(p));
      if (mode_ == DrawMode::Erase || mode_ == DrawMode::Browse)
        spin.lock(last.drawnNumbers[p]);
      else
        spin.set(last.drawnNumbers[p]);
    }
  }

  if (std::optional<CalendarDate> last = lastDate()) {
    c_.weekday = weekdayName(weekdayOf(*last));
    c_.month = monthName(last->month);
    c_.day.lock(int(last->day));
    c_.year.lock(int(last->year));
  }
  c_.drawNumber.setLimits(1, int(std::max(count, 1u)));
  c_.drawNumber.set(int(count));

  switch (mode_) {
  case DrawMode::Add: {
    c_.title = drawDialogTitle(mode_, false);
    c_.drawNumber.lock(int(count + 1));
    for (unsigned p = 0; p < total_; ++p) {
      c_.picks[p].enabled = true;
      c_.picks[p].setLimits(setOf(p).low, setOf(p).high);
      c_.picks[p].set(setOf(p).low);
    }
    std::optional<CalendarDate> last = lastDate();
    CalendarDate proposed;
    if (last) {
      proposed = proposeNextDate(*last, game_.header().daysPlayed);
    } else {
      // With no earlier draw to count from, the clock's date is proposed, or 2000/1/1 when there
      // is no clock or it gives no date.
      std::optional<CalendarDate> today = services_.today ? services_.today() : std::nullopt;
      proposed = today ? *today : CalendarDate{2000, 1, 1};
    }
    c_.day.setLimits(1, 31);
    c_.year.setLimits(1, 2099);
    showDate(proposed);
    c_.actionText = "Next";
    break;
  }
  case DrawMode::Alter:
    c_.title = drawDialogTitle(mode_, firstDraw_);
    // The first draw of a new game is stored through Save, so Save starts enabled and OK stays
    // off.
    c_.saveEnabled = firstDraw_;
    c_.actionEnabled = false;
    c_.actionText = "OK";
    break;
  case DrawMode::Erase:
    c_.title = drawDialogTitle(mode_, false);
    c_.drawNumber.lock(int(count));
    // showDraw reads the number from c_.drawNumber, so the lock has to come first.
    showDraw(drawdlg::DrawNumber);
    c_.actionText = "Erase";
    c_.actionEnabled = true;
    break;
  case DrawMode::Browse:
    showDraw(drawdlg::DrawNumber);
    break;
  }
}

void DrawEditor::showDraw(int trigger) {
  const unsigned count = drawCount();
  if (count == 0)
    return;
  unsigned n = unsigned(std::clamp(c_.drawNumber.value, 1, int(count)));
  if (trigger != drawdlg::DrawNumber)
    c_.drawNumber.set(int(n));
  const DrawRecord &draw = game_.draw(n - 1);
  for (unsigned p = 0; p < total_; ++p) {
    if (mode_ == DrawMode::Erase || mode_ == DrawMode::Browse)
      c_.picks[p].lock(draw.drawnNumbers[p]);
    else
      c_.picks[p].set(draw.drawnNumbers[p]);
  }
  CalendarDate date = dateOf(draw);
  c_.weekday = weekdayName(weekdayOf(date));
  c_.month = monthName(date.month);
  // A recorded draw keeps its date: day and year are locked to its own, not to the last draw's,
  // so that a draw of an earlier year shows that year.
  if (mode_ != DrawMode::Add) {
    c_.day.lock(int(date.day));
    c_.year.lock(int(date.year));
  } else {
    c_.day.set(int(date.day));
    c_.year.set(int(date.year));
  }
}

// Carries a value to the later positions the user has not set yet. With five picks at 1 in one
// set, setting position 0 to 7 passes 7 to the other four; setting position 1 to 12 then changes
// positions 2 to 4 and leaves position 0 at 7.
void DrawEditor::autoFill(unsigned position) {
  entered_[position] = true;
  for (unsigned j = position + 1; j < total_; ++j)
    if (!entered_[j])
      c_.picks[j].set(c_.picks[position].value);
  picksModified_ = true;
}

void DrawEditor::pickChanged(unsigned p, SpinEvent event) {
  if (p >= total_)
    return;
  if (event == SpinEvent::Changed) {
    const SetRule &rule = setOf(p);
    if (c_.picks[p].value < rule.low)
      c_.picks[p].set(rule.low);
    else if (c_.picks[p].value > rule.high)
      c_.picks[p].set(rule.high);
  }
  // Arrow events stop here, so autoFill waits for EndSpin or Changed instead of running at each
  // step.
  if (event != SpinEvent::Changed && event != SpinEvent::EndSpin)
    return;
  if (mode_ == DrawMode::Add || firstDraw_) {
    autoFill(p);
    c_.saveEnabled = true;
    if (mode_ == DrawMode::Add)
      c_.actionEnabled = true;
  } else if (mode_ == DrawMode::Alter) {
    c_.actionEnabled = true;
  }
}

void DrawEditor::dateChanged(int control, SpinEvent event) {
  if (event == SpinEvent::EndSpin)
    return;
  if (mode_ != DrawMode::Add) {
    // The date of a recorded draw cannot be changed here.
    showDraw(control);
    return;
  }
  unsigned month = monthFromName(c_.month);
  if (month == 0)
    month = 1;
  if (control == drawdlg::MonthArrows && event != SpinEvent::Changed)
    month = stepMonth(month, event == SpinEvent::UpArrow);
  c_.month = monthName(month);
  // The year is clamped before the month length is taken, since it decides whether February has 28
  // or 29 days.
  c_.year.set(std::clamp(c_.year.value, 1950, 2099));
  const int length = int(monthLength(unsigned(c_.year.value), month));
  if (control != drawdlg::Day)
    c_.day.setLimits(1, length);
  else if (c_.day.value > length)
    c_.day.set(length);
  c_.weekday = weekdayName(weekdayOf(unsigned(c_.year.value), month, unsigned(c_.day.value)));
  // A changed date counts as a pending draw even if no pick was touched, so save will try to add
  // the draw on display.
  picksModified_ = true;
  c_.saveEnabled = true;
  c_.actionEnabled = true;
}

void DrawEditor::drawNumberChanged(SpinEvent event) {
  if (event == SpinEvent::EndSpin)
    return;
  switch (mode_) {
  case DrawMode::Add:
    c_.drawNumber.lock(int(drawCount() + 1));
    break;
  case DrawMode::Erase:
    c_.drawNumber.lock(int(drawCount()));
    break;
  case DrawMode::Alter:
    // The numbers about to be shown are the recorded ones, so OK waits for the next pick change.
    c_.actionEnabled = false;
    showDraw(drawdlg::DrawNumber);
    break;
  case DrawMode::Browse:
    showDraw(drawdlg::DrawNumber);
    break;
  }
}

void DrawEditor::action() {
  switch (mode_) {
  case DrawMode::Add:
    // A refused draw switches the button off until pickChanged or dateChanged enables it again.
    if (!appendDraw())
      c_.actionEnabled = false;
    break;
  case DrawMode::Alter:
    if (!storeAlteredDraw())
      c_.actionEnabled = false;
    break;
  case DrawMode::Erase:
    eraseLastDraw();
    break;
  case DrawMode::Browse:
    break;
  }
}

void DrawEditor::resetPicksToLow() {
  for (unsigned p = 0; p < total_; ++p) {
    c_.picks[p].set(setOf(p).low);
    // Without this, autoFill would skip the positions the user set for the previous draw.
    entered_[p] = false;
  }
}

std::optional<CheckedPicks> DrawEditor::picksOnDisplay() {
  std::array<int, ZEBLO_MAX_PICKS> values{};
  for (unsigned p = 0; p < total_; ++p)
    values[p] = c_.picks[p].value;
  CheckedPicks picks = readAndCheckPicks(view(), std::span<const int>(values.data(), total_));
  if (picks.refusal) {
    services_.show(*picks.refusal);
    return std::nullopt;
  }
  return picks;
}

// The checks run before the controls change: the date, then the numbers, then the comparison with
// the last draw, then the game's own refusal. A refused draw therefore stays on display as typed
// and can be corrected.
bool DrawEditor::appendDraw() {
  const CalendarDate date = shownDate();
  std::optional<CalendarDate> today = services_.today ? services_.today() : std::nullopt;
  if (std::optional<Message> refused = checkNewDrawDate(lastDate(), date, today)) {
    services_.show(*refused);
    return false;
  }
  std::optional<CheckedPicks> picks = picksOnDisplay();
  if (!picks)
    return false;
  const std::span<const uint8_t> numbers(picks->numbers.data(), picks->count);
  const unsigned count = drawCount();
  if (count > 0 && isFingerSlip(game_.draw(count - 1), numbers)) {
    services_.show(fingerSlipMessage(count, count + 1));
    return false;
  }
  if (std::optional<Message> refused = game_.appendDraw(date.year, date.month, date.day, numbers)) {
    services_.show(*refused);
    return false;
  }
  // The next date is proposed at once.
  const CalendarDate proposed = proposeNextDate(date, game_.header().daysPlayed);
  c_.drawNumber.lock(int(drawCount() + 1));
  c_.day.setLimits(1, int(monthLength(proposed.year, proposed.month)));
  showDate(proposed);
  changed_ = true;
  resetPicksToLow();
  // The draw is in the game now; leaving this set would make save try to add the freshly reset
  // controls as another draw.
  picksModified_ = false;
  appended_ = true;
  c_.saveEnabled = true;
  // Next adds the draw on display; it comes back with the next change of a pick or the date.
  c_.actionEnabled = false;
  return true;
}

bool DrawEditor::storeAlteredDraw() {
  const unsigned count = drawCount();
  if (count == 0)
    return false;
  std::optional<CheckedPicks> picks = picksOnDisplay();
  if (!picks)
    return false;
  const unsigned n = unsigned(std::clamp(c_.drawNumber.value, 1, int(count)));
  DrawRecord &draw = game_.draw(n - 1);
  // Stores the numbers as sorted by readAndCheckPicks, not in typed order, and leaves the record's
  // date alone.
  std::copy_n(picks->numbers.begin(), picks->count, draw.drawnNumbers);
  changed_ = true;
  c_.saveEnabled = true;
  return true;
}

bool DrawEditor::eraseLastDraw() {
  if (std::optional<Message> refused = game_.eraseLastDraw()) {
    services_.show(*refused);
    return false;
  }
  c_.drawNumber.lock(int(drawCount()));
  showDraw(drawdlg::DrawNumber);
  changed_ = true;
  c_.saveEnabled = true;
  return true;
}

// Gives 1 when the final draw check passes and 0 when a write, a check or Save As fails. In Add,
// draws taken by Next are written first, and a draw still on display is then added and written
// separately: after two uses of Next and a third draw typed in, the first write holds two new
// draws and the second all three.
std::optional<int> DrawEditor::save() {
  // Kept because the flags are cleared before writing; a withheld write puts both back, so cancel
  // still asks about the changes.
  const bool changed = changed_;
  const std::array<bool, ZEBLO_MAX_PICKS> entered = entered_;
  changed_ = false;
  entered_.fill(false);
  if (firstDraw_) {
    if (!storeAlteredDraw())
      return std::nullopt;
    if (!services_.saveNewGame())
      return 0;
  } else {
    if (appended_ || mode_ != DrawMode::Add) {
      const SaveOutcome written = services_.writeGame();
      if (written == SaveOutcome::Withheld) {
        // Nothing was written: the dialog stays as it was, its changes still unsaved.
        changed_ = changed;
        entered_ = entered;
        return std::nullopt;
      }
      if (written == SaveOutcome::Failed)
        return 0;
    }
    if (mode_ == DrawMode::Add) {
      if (picksModified_) {
        if (appended_) {
          if (!services_.checkDraws())
            return 0;
          services_.rebuildList();
        }
        if (!appendDraw()) {
          // Draws added earlier are already written here, so just the refused one is left.
          // Clearing this keeps a later save from trying it again until the user edits a pick or
          // the date.
          picksModified_ = false;
          c_.saveEnabled = false;
          c_.actionEnabled = false;
          return std::nullopt;
        }
        const SaveOutcome written = services_.writeGame();
        if (written == SaveOutcome::Withheld)
          return std::nullopt; // the dialog stays, the draw added as by Next
        if (written == SaveOutcome::Failed)
          return 0;
      }
      picksModified_ = false;
      appended_ = false;
    }
  }
  return services_.checkDraws() ? 1 : 0;
}

std::optional<int> DrawEditor::cancel() {
  // Draws are changed in game_ itself, so giving the changes up means reading the game file back.
  // The first draw of a new game skips both the question and the reload.
  if (changed_ && !firstDraw_) {
    if (services_.show(cancelChangesMessage()) != MessageAnswer::Yes)
      return std::nullopt;
    services_.reloadGame();
  }
  changed_ = false;
  entered_.fill(false);
  return 0;
}

} // namespace zeblo
