// The checks of a draw being recorded: its numbers sorted within each set and free of
// duplicates within a cage, its date later than the last draw and not after today, and the
// probable finger slip of typing the last draw again.
#pragma once

#include "base/Message.h"
#include "editing/core/Calendar.h"
#include "gamefile/core/GameView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace zeblo {

// The total of picks of a game, at most 20.
unsigned totalPicksOf(const GameView &game);
// The 1-based set that position p (0-based) belongs to; 0 when p lies beyond the total.
unsigned setOfPosition(const GameView &game, unsigned p);

struct CheckedPicks {
  std::array<uint8_t, ZEBLO_MAX_PICKS> numbers{}; // position by position, each set ascending
  unsigned count = 0;
  std::optional<Message> refusal; // "Duplicate Draw Number = n"
};

// Reads the values of the used positions (one per position, values 0..99), sorts each set's
// numbers ascending in place and looks for the same number twice within a set or within sets of
// the same cage (sets of different cages may repeat a number).
CheckedPicks readAndCheckPicks(const GameView &game, std::span<const int> values);

// True when every one of the numbers equals the number at the same position of the draw.
bool isFingerSlip(const DrawRecord &last, std::span<const uint8_t> numbers);

// -1, 0 or 1 as a lies before, on or after b.
int compareDates(const CalendarDate &a, const CalendarDate &b);
inline CalendarDate dateOf(const DrawRecord &draw) { return {draw.year, draw.month, draw.day}; }

// The date of a new draw must come after the last draw (when there is one) and must not lie
// after today (when the clock gives a date).
std::optional<Message> checkNewDrawDate(const std::optional<CalendarDate> &last, const CalendarDate &date,
                                        const std::optional<CalendarDate> &today);

// The date proposed after a draw of the given date: the next weekday the game is played on.
CalendarDate proposeNextDate(const CalendarDate &last, uint16_t daysPlayed);

} // namespace zeblo
