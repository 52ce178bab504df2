// The hot and cold rank of every number of a set while rankings grow draw by draw from fresh
// tables, as the position build needs them: each number holds one hot key (hits, then when the
// count was reached) and one cold stamp (its last appearance), so that a draw costs one store per
// number drawn and a rank is the count of keys ahead of it, counted many at a time.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/Rankings.h"

#include <array>
#include <cstdint>

namespace zeblo {

class GrowingRanks {
public:
  // The rankings before any draw: hot and cold in ascending order of the numbers.
  explicit GrowingRanks(const SetRule &set);

  // Counts one appearance of n; numbers outside the set are left alone.
  void add(unsigned n);

  // The hot and cold rank (1 .. L) of numbers[0 .. count), 0 for a number outside the set.
  void ranksOf(const uint8_t *numbers, unsigned count, uint8_t *hot, uint8_t *cold) const;

  static constexpr unsigned kSlots = 104; // the table's entries, rounded up to whole vectors

private:
  unsigned low_ = 0, count_ = 0;
  int64_t clock_ = 0;
  // Indexed by number - low. Ahead of a number in the hot ranking are the greater keys (hits in
  // the high half, the moment the count was reached in the low half); in the cold ranking the
  // smaller stamps. Slots past the set's numbers never count as ahead.
  alignas(32) std::array<int64_t, kSlots> hotKey_{};
  alignas(32) std::array<int32_t, kSlots> coldStamp_{};
};

} // namespace zeblo
