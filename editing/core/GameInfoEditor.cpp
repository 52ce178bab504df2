/*
 * Edits the header of a game in place through a set of control values, one set of rules at a time.
 * The constructor copies the header bytes aside, initialize() fills the controls, and the
 * reactions correct a changed value and in many cases pass it to store(), which writes the
 * controls back. Edits thus reach the game before Save; save() runs store() again with its checks
 * switched on, and cancel() puts the copied bytes back. The six rule controls stand for the set
 * chosen by num, so a changed rule value has to be stored before num moves on.
 */
#include "editing/core/GameInfoEditor.h"

#include "editing/core/Calendar.h"
#include "editing/core/EditingMessages.h"

#include <algorithm>
#include <cstring>

namespace zeblo {

namespace {

constexpr unsigned kMaxSets = ZEBLO_MAX_SETS;

// Shows a stored value without losing it: when it lies above the spin's limits (a play total of
// an imported game may exceed the set's draws), the upper limit is raised to hold it.
void showStored(SpinState &spin, int value) {
  if (value > spin.high)
    spin.setLimits(spin.low, value);
  // A value below the lower limit is still raised to it: with limits 1 to 5, a stored 9 widens
  // them to 1 to 9, but a stored 0 shows as 1.
  spin.set(value);
}

} // namespace

const char *gameInfoTitle(GameInfoMode mode) {
  switch (mode) {
  case GameInfoMode::FillIn:
    return "Game Information (Fill in Entry)";
  case GameInfoMode::Import:
    return "Game Import";
  case GameInfoMode::Change:
    return "Game Information (Change Entry)";
  case GameInfoMode::View:
    return "Game Information (View)";
  }
  return "Game Information";
}

int gameInfoHelpPanel(GameInfoMode mode) {
  switch (mode) {
  case GameInfoMode::FillIn:
    return 2220;
  case GameInfoMode::Import:
    return 2235;
  case GameInfoMode::View:
    return 2292;
  case GameInfoMode::Change:
    return 2293;
  }
  return 2220;
}

GameInfoEditor::GameInfoEditor(GameImage &game, unsigned &cageCount, GameInfoMode mode)
    : game_(game), cageCount_(cageCount), mode_(mode) {
  // View needs no snapshot, because its reactions return before store(); cancel() tests the same
  // condition before copying back.
  if (modal())
    std::memcpy(snapshot_.data(), game_.data(), snapshot_.size());
}

std::optional<DrawRecord> GameInfoEditor::firstDraw() const {
  const GameHeader &h = game_.header();
  // FillIn passes with a count of 0, because store() itself writes the start date into record 0
  // and sets the count to 1.
  if (h.drawCount == 0 && mode_ != GameInfoMode::FillIn)
    return std::nullopt;
  // The first record lies directly behind the header, so the block must reach one record past
  // headerSize before draw(0) is read.
  if (game_.capacity() < size_t(h.headerSize) + ZEBLO_DRAW_RECORD_SIZE)
    return std::nullopt;
  return game_.draw(0);
}

// sets[n - 2] is the set before set n, as the array counts from 0. With set 2 in cage 2, set 3 may
// go up to cage 3; set 1 has no predecessor and stays in cage 1.
int GameInfoEditor::cageLimitFor(unsigned n) const {
  return n <= 1 ? 1 : game_.header().sets[n - 2].cage + 1;
}

void GameInfoEditor::refreshWeekday() {
  c_.weekday =
      weekdayName(weekdayOf(unsigned(c_.year.value), unsigned(c_.month.value), unsigned(c_.day.value)));
}

// A limit raised for one set stays raised for the next, except for the cage, whose limits
// numChanged() sets anew. That is why valueChanged() still caps Draws and High by itself.
void GameInfoEditor::showSetValues(unsigned n) {
  const SetRule &rule = set(n);
  showStored(c_.cage, rule.cage);
  showStored(c_.draws, rule.drawn);
  showStored(c_.low, rule.low);
  showStored(c_.high, rule.high);
  showStored(c_.min, rule.playMin);
  showStored(c_.max, rule.playMax);
}

// lock() moves both limits together with the value, so the numbers of the set shown before do not
// bound those of this one.
void GameInfoEditor::showSetLocked(unsigned n) {
  const SetRule &rule = set(n);
  c_.cage.lock(rule.cage);
  c_.draws.lock(rule.drawn);
  c_.low.lock(rule.low);
  c_.high.lock(rule.high);
  c_.min.lock(rule.playMin);
  c_.max.lock(rule.playMax);
}

void GameInfoEditor::initialize() {
  const GameHeader &h = header();
  // A stored count of 0 is treated as 1 and one above kMaxSets is cut, which keeps the set numbers
  // derived from it inside the array.
  const int setCount = int(std::clamp<unsigned>(h.setCount, 1, kMaxSets));
  c_ = GameInfoControls{};
  c_.title = gameInfoTitle(mode_);

  // The length is bounded because the stored comment need not contain a zero within the limit.
  c_.description.assign(h.comment, strnlen(h.comment, gameinfo::DescriptionLimit));
  // The total can grow by one set at a time: 2 sets give the limits 2 to 3, while kMaxSets gives a
  // locked control.
  if (setCount < int(kMaxSets))
    c_.total.setLimits(setCount, setCount + 1);
  else
    c_.total.setLimits(int(kMaxSets), int(kMaxSets));
  c_.total.set(setCount);
  c_.num.setLimits(1, setCount);
  c_.num.set(1);
  c_.cage.setLimits(1, 1);
  c_.cage.set(1);
  c_.draws.setLimits(1, ZEBLO_MAX_PICKS);
  c_.low.setLimits(0, 99);
  c_.high.setLimits(1, 99);
  // A draws number of 0 leaves the limits at 1 to 1, since setLimits() keeps the upper limit from
  // falling below the lower one.
  c_.min.setLimits(1, h.sets[0].drawn);
  c_.max.setLimits(1, h.sets[0].drawn);
  showStored(c_.draws, h.sets[0].drawn);
  showStored(c_.low, h.sets[0].low);
  showStored(c_.high, h.sets[0].high);
  showStored(c_.min, h.sets[0].playMin);
  showStored(c_.max, h.sets[0].playMax);

  // The date is locked to that of draw 1, or to 0 without one; FillIn opens the limits again
  // below.
  std::optional<DrawRecord> start = firstDraw();
  c_.month.lock(start ? start->month : 0);
  c_.day.lock(start ? start->day : 0);
  c_.year.lock(start ? start->year : 0);
  c_.weekday = start ? weekdayName(weekdayOf(start->year, start->month, start->day)) : "";
  // The mask keeps bits 1 to 7 and drops the rest: a stored 0x0103 becomes 0x02.
  c_.daysChecked = uint16_t(h.daysPlayed & 0xFE);

  switch (mode_) {
  case GameInfoMode::FillIn:
    c_.description = kInitialDescription;
    c_.selectDescription = true;
    // The number of draws of a new set is still open, so the play totals are bounded by the
    // largest possible number of picks.
    c_.min.setLimits(1, ZEBLO_MAX_PICKS);
    c_.min.set(1);
    c_.max.setLimits(1, ZEBLO_MAX_PICKS);
    c_.max.set(1);
    c_.month.setLimits(1, 12);
    c_.month.set(1);
    c_.day.setLimits(1, 31);
    c_.day.set(9);
    c_.year.setLimits(0, 9999);
    c_.year.set(1960);
    c_.saveEnabled = false;
    refreshWeekday();
    break;
  case GameInfoMode::Import:
    c_.saveEnabled = true;
    c_.selectDescription = true;
    break;
  case GameInfoMode::Change:
    c_.eraseEnabled = setCount >= 2;
    c_.selectDescription = true;
    break;
  case GameInfoMode::View:
    c_.descriptionReadOnly = true;
    c_.num.setLimits(1, setCount);
    c_.num.set(1);
    // The total is locked but num stays movable, so that the sets can be paged through.
    c_.total.lock(setCount);
    showSetLocked(1);
    break;
  }
}

void GameInfoEditor::descriptionChanged() {
  if (modal())
    c_.saveEnabled = true;
}

void GameInfoEditor::dayClicked() {
  if (modal())
    c_.saveEnabled = true;
}

void GameInfoEditor::startDateChanged(int control) {
  if (mode_ == GameInfoMode::View)
    return;
  if (mode_ != GameInfoMode::FillIn) {
    // The start date is the date of draw 1; it cannot be changed here.
    std::optional<DrawRecord> start = firstDraw();
    if (control == gameinfo::Month)
      c_.month.lock(start ? start->month : 0);
    else if (control == gameinfo::Day)
      c_.day.lock(start ? start->day : 0);
    else if (control == gameinfo::Year)
      c_.year.lock(start ? start->year : 0);
    return;
  }
  // Negative values are raised before the cast, which would otherwise turn them into huge unsigned
  // numbers.
  CalendarDate date =
      normalizeStartDate({unsigned(std::max(c_.year.value, 0)), unsigned(std::max(c_.month.value, 1)),
                          unsigned(std::max(c_.day.value, 1))});
  c_.year.set(int(date.year));
  c_.month.set(int(date.month));
  c_.day.set(int(date.day));
  refreshWeekday();
}

void GameInfoEditor::numChanged() {
  const int setCount = int(std::clamp<unsigned>(header().setCount, 1, kMaxSets));
  if (c_.num.value > setCount)
    c_.num.set(setCount);
  const unsigned n = unsigned(std::max(c_.num.value, 1));
  if (mode_ == GameInfoMode::View) {
    showSetLocked(n);
    c_.total.set(setCount);
    return;
  }
  c_.eraseEnabled = setCount > 1;
  // Limits come first: showSetValues() may raise them for a larger stored cage, and setting them
  // afterwards would clamp that value.
  c_.cage.setLimits(1, cageLimitFor(n));
  showSetValues(n);
  c_.saveEnabled = true;
}

void GameInfoEditor::totalChanged(SpinEvent event) {
  if (!modal() || event == SpinEvent::EndSpin)
    return;
  const int setCount = header().setCount;
  if (event == SpinEvent::DownArrow) {
    // Sets are removed only with Erase.
    c_.total.set(setCount);
    return;
  }
  int v = c_.total.value;
  if (v == setCount)
    return;
  if (v < int(kMaxSets)) {
    c_.total.setLimits(v, v + 1);
  } else {
    v = int(kMaxSets);
    c_.total.setLimits(v, v);
  }
  c_.total.set(v);
  c_.num.setLimits(1, v);
  c_.num.set(v);
  c_.cage.setLimits(1, v == 1 ? 1 : cageLimitFor(unsigned(v)));
  c_.eraseEnabled = true;
  // The rule controls still show the set selected before, so the new set starts from those values.
  // Going from 2 to 3 sets, num is now 3 and store() raises the header's count to match.
  store();
  c_.saveEnabled = true;
}

std::optional<Message> GameInfoEditor::cageChanged(SpinEvent event) {
  if (!modal() || event == SpinEvent::UpArrow || event == SpinEvent::EndSpin)
    return std::nullopt;
  const unsigned setCount = header().setCount;
  const unsigned n = unsigned(std::clamp(c_.num.value, 1, int(kMaxSets)));
  const int c = c_.cage.value;
  // Cage numbers may rise by at most one from set to set. With set 2 in cage 1, set 3 cannot take
  // cage 3; with set 4 in cage 3, set 3 cannot go down to cage 1, because 3 is above 1 + 1.
  bool refused = c > int(n);
  if (n > 1 && c > set(n - 1).cage + 1)
    refused = true;
  if (n < setCount && set(n + 1).cage > c + 1)
    refused = true;
  std::optional<Message> message;
  if (refused) {
    message = cageOutOfSequenceMessage();
    // The header still holds the last accepted cage, as nothing has been stored since the change.
    c_.cage.set(set(n).cage);
  }
  valueChanged(gameinfo::Cage);
  return message;
}

void GameInfoEditor::valueChanged(int control) {
  if (!modal())
    return;
  switch (control) {
  case gameinfo::Draws:
    if (c_.draws.value > ZEBLO_MAX_PICKS)
      c_.draws.set(ZEBLO_MAX_PICKS);
    break;
  case gameinfo::Low:
    // Low may equal High while the user is still editing; store() refuses that when it runs with
    // its checks.
    if (c_.low.value > c_.high.value)
      c_.low.set(c_.high.value);
    break;
  case gameinfo::High:
    if (c_.high.value > 99)
      c_.high.set(99);
    if (c_.low.value > c_.high.value)
      c_.low.set(c_.high.value);
    break;
  case gameinfo::Min:
    if (c_.min.value > c_.max.value)
      c_.min.set(c_.max.value);
    break;
  case gameinfo::Max: {
    // The draws number comes from the header, where the last store put it. With 5 draws, a Max of
    // 7 becomes 5, and a Min of 6 then follows it down to 5.
    const int drawn = set(unsigned(std::clamp(c_.num.value, 1, int(kMaxSets)))).drawn;
    if (c_.max.value > drawn)
      c_.max.set(drawn);
    if (c_.min.value > c_.max.value)
      c_.min.set(c_.max.value);
    break;
  }
  default:
    break;
  }
  store();
  c_.saveEnabled = true;
}

// Values are written before they are checked, so a refused Save leaves what was written so far in
// the header until a later store replaces it or cancel() restores the snapshot.
bool GameInfoEditor::store(const std::function<MessageAnswer(const Message &)> *show) {
  GameHeader &h = header();
  const bool silent = show == nullptr;

  // Clearing first keeps the tail of a longer old text from remaining behind a shorter new one.
  std::memset(h.comment, 0, sizeof h.comment);
  std::memcpy(h.comment, c_.description.data(),
              std::min<size_t>(c_.description.size(), gameinfo::DescriptionLimit));

  h.daysPlayed = uint16_t(c_.daysChecked & 0xFE);
  bool startPlayed = false;
  // The weekday is held as text, so its day is found by comparing names. A start date on a
  // Wednesday with just Saturday checked leads to the question below.
  for (unsigned d = 0; d < 7; ++d)
    if ((h.daysPlayed & weekdayBit(d)) && c_.weekday == weekdayName(d))
      startPlayed = true;
  if (!silent && h.daysPlayed == 0) {
    (*show)(noDayCheckedMessage());
    return false;
  }
  if (!silent && !startPlayed && (*show)(startDateNotPlayedMessage()) != MessageAnswer::Yes)
    return false;

  const unsigned n = unsigned(std::clamp(c_.num.value, 1, int(kMaxSets)));
  // The count is raised here but not lowered; erase() does that.
  if (h.setCount < n)
    h.setCount = uint16_t(n);
  c_.total.set(h.setCount);
  SetRule &rule = set(n);
  rule.cage = uint8_t(c_.cage.value);
  rule.drawn = uint8_t(c_.draws.value);
  rule.low = uint8_t(c_.low.value);
  rule.high = uint8_t(c_.high.value);
  rule.playMin = uint8_t(c_.min.value);
  rule.playMax = uint8_t(c_.max.value);
  // This can only raise the cage count; erase() and cancel() count again from the header.
  cageCount_ = std::max<unsigned>(cageCount_, rule.cage);

  if (!silent && rule.playMax < rule.playMin) {
    (*show)(playTotalsMessage());
    return false;
  }
  if (!silent) {
    unsigned picks = 0;
    for (unsigned s = 1; s <= std::min<unsigned>(h.setCount, kMaxSets); ++s)
      picks += set(s).drawn;
    if (picks > ZEBLO_MAX_PICKS) {
      (*show)(tooManyPicksMessage());
      return false;
    }
  }
  if (!silent && rule.high <= rule.low) {
    (*show)(highNotAboveLowMessage());
    return false;
  }
  if (n < kMaxSets)
    c_.num.setLimits(1, h.setCount);
  c_.eraseEnabled = h.setCount >= 2;
  // Once there is more than one cage, set n must be in cage n: set 3 in cage 2 is refused.
  if (!silent && cageCount_ > 1 && rule.cage != n) {
    (*show)(oneSetPerCageMessage());
    return false;
  }
  // Silent stores do this too, so the start date is in record 0 before Save is pressed.
  if (mode_ == GameInfoMode::FillIn && game_.capacity() >= size_t(h.headerSize) + ZEBLO_DRAW_RECORD_SIZE) {
    h.drawCount = 1;
    DrawRecord &first = game_.draw(0);
    first.year = uint16_t(c_.year.value);
    first.month = uint8_t(c_.month.value);
    first.day = uint8_t(c_.day.value);
  }
  return true;
}

void GameInfoEditor::erase() {
  GameHeader &h = header();
  const unsigned s = std::min<unsigned>(h.setCount, kMaxSets);
  if (!modal() || s < 2)
    return;
  const unsigned n = unsigned(std::clamp(c_.num.value, 1, int(s)));
  // Erasing set 2 of 3 leaves number 2 on display, now the former set 3; erasing set 3 has no
  // successor to show, so set 2 is shown.
  const unsigned shown = n == s ? n - 1 : n;
  c_.num.setLimits(1, int(s - 1));
  for (unsigned j = n + 1; j <= s && n < s; ++j) {
    SetRule &to = set(j - 1);
    const SetRule &from = set(j);
    // A cage may not exceed its set number: a set 3 from cage 3 that becomes set 2 goes to cage 2.
    to.cage = uint8_t(std::min<unsigned>(from.cage, j - 1));
    to.drawn = from.drawn;
    to.low = from.low;
    to.high = from.high;
  }
  c_.num.set(int(shown));
  // Lowered before the cages are counted, so that the removed set no longer takes part.
  h.setCount = uint16_t(s - 1);
  // The cages of the sets that remain (the largest of them).
  cageCount_ = GameView(game_.data()).cageCount();
  c_.cage.setLimits(1, int(shown));
  c_.cage.set(set(shown).cage);
  showStored(c_.draws, set(shown).drawn);
  showStored(c_.low, set(shown).low);
  showStored(c_.high, set(shown).high);
  if (h.setCount == 1)
    c_.eraseEnabled = false;
  c_.total.setLimits(h.setCount, h.setCount + 1);
  c_.total.set(h.setCount);
  c_.saveEnabled = true;
}

// An empty result keeps the dialog open, as after a refused check. Otherwise Change writes the
// file first and then has the draws checked, Import goes straight to the draw check, and FillIn
// ends with 1 after the store.
std::optional<int> GameInfoEditor::save(const GameInfoServices &services) {
  if (!modal())
    return std::nullopt;
  if (!store(&services.show))
    return std::nullopt;
  if (mode_ == GameInfoMode::Change) {
    const SaveOutcome written = services.writeGame();
    if (written == SaveOutcome::Withheld)
      return std::nullopt; // nothing written: the dialog stays with the changes on display
    if (written == SaveOutcome::Failed)
      return 0;
  }
  if (mode_ != GameInfoMode::FillIn && !services.checkDraws())
    return 0;
  return 1;
}

int GameInfoEditor::cancel() {
  if (modal()) {
    std::memcpy(game_.data(), snapshot_.data(), snapshot_.size());
    // Counted after the copy, because stores and erasures may have changed the caller's number
    // along with the header.
    cageCount_ = game_.cageCount();
  }
  return 0;
}

} // namespace zeblo
