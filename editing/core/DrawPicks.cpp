/*
 * Judges a draw before it enters the game and changes nothing in the game itself.
 * readAndCheckPicks works on its own copy of the values and reports a duplicate through refusal,
 * while checkNewDrawDate returns its refusal directly. Numbers should be sorted before
 * isFingerSlip sees them, because it compares position by position.
 */
#include "editing/core/DrawPicks.h"

#include "editing/core/EditingMessages.h"

#include <algorithm>

namespace zeblo {

unsigned totalPicksOf(const GameView &game) { return std::min<unsigned>(game.totalPicks(), ZEBLO_MAX_PICKS); }

unsigned setOfPosition(const GameView &game, unsigned p) {
  // Running total of picks through set s. With sets drawing 5 and 1, positions 0 to 4 give set 1,
  // position 5 gives set 2 and position 6 gives 0.
  unsigned end = 0;
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    end += game.set(s).drawn;
    if (p < end)
      return p < ZEBLO_MAX_PICKS ? s : 0;
  }
  return 0;
}

CheckedPicks readAndCheckPicks(const GameView &game, std::span<const int> values) {
  CheckedPicks result;
  result.count = std::min<unsigned>(totalPicksOf(game), unsigned(values.size()));
  for (unsigned p = 0; p < result.count; ++p)
    result.numbers[p] = uint8_t(std::clamp(values[p], 0, 255));

  const unsigned sets = game.setCount();
  // Clips a set to the values actually given; first never exceeds result.count, so the subtraction
  // cannot wrap.
  auto positions = [&](unsigned s) {
    SetPositions pos = game.setPositions(s);
    unsigned first = std::min(pos.first, result.count);
    return SetPositions{first, std::min(pos.count, result.count - first)};
  };
  for (unsigned s = 1; s <= sets; ++s) {
    SetPositions pos = positions(s);
    if (pos.count > 1)
      std::sort(result.numbers.begin() + pos.first, result.numbers.begin() + pos.first + pos.count);
  }
  for (unsigned j = 1; j <= sets; ++j) {
    SetPositions pj = positions(j);
    // k starts at j so that a set is also compared with itself; a != b then keeps a number from
    // matching its own position.
    for (unsigned k = j; k <= sets; ++k) {
      if (game.set(k).cage != game.set(j).cage)
        continue;
      SetPositions pk = positions(k);
      for (unsigned a = pk.first; a < pk.first + pk.count; ++a)
        for (unsigned b = pj.first; b < pj.first + pj.count; ++b)
          if (a != b && result.numbers[a] == result.numbers[b]) {
            result.refusal = duplicateNumberMessage(result.numbers[a]);
            return result;
          }
    }
  }
  return result;
}

bool isFingerSlip(const DrawRecord &last, std::span<const uint8_t> numbers) {
  for (size_t p = 0; p < numbers.size() && p < ZEBLO_MAX_PICKS; ++p)
    if (last.drawnNumbers[p] != numbers[p])
      return false;
  return true;
}

int compareDates(const CalendarDate &a, const CalendarDate &b) {
  if (a.year != b.year)
    return a.year < b.year ? -1 : 1;
  if (a.month != b.month)
    return a.month < b.month ? -1 : 1;
  if (a.day != b.day)
    return a.day < b.day ? -1 : 1;
  return 0;
}

std::optional<Message> checkNewDrawDate(const std::optional<CalendarDate> &last, const CalendarDate &date,
                                        const std::optional<CalendarDate> &today) {
  // The last draw's own date is refused, while today's date is accepted.
  if (last && compareDates(date, *last) <= 0)
    return dateNotLaterMessage();
  if (today && compareDates(date, *today) > 0)
    return dateAfterTodayMessage();
  return std::nullopt;
}

CalendarDate proposeNextDate(const CalendarDate &last, uint16_t daysPlayed) {
  // After Saturday 1994/3/5 with Wednesday and Saturday played, the target weekday is 3 and the
  // step 3 + 7 - 6 = 4, giving 1994/3/9.
  return nextPlayDate(last, nextPlayedWeekday(weekdayOf(last), daysPlayed));
}

} // namespace zeblo
