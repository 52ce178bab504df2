// Pairs and triples of numbers that come out together within the draw range.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/DrawRange.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zeblo {

inline constexpr unsigned kMaxCombinationResults = 1200;

struct Combination {
  uint32_t positions = 0; // counted positions P
  uint16_t first = 0;
  uint16_t second = 0;
  uint16_t third = 0; // used when size is 3
  uint16_t size = 0;  // 2 or 3
  uint16_t total = 0; // draws of the range in which it occurs
  uint16_t last = 0;  // draws since its last occurrence; the range length when it never occurred
  bool operator==(const Combination &) const = default;
};

// Counts the draws a .. b in which the combination's numbers stand at different counted
// positions; sets `total` and `last`.
void countCombination(const GameView &game, unsigned a, unsigned b, Combination &combination);

// The Select dialog's numbers after a display rebuild: low, low + 1 and low + 2 of set 1 (low + 1
// when low + 2 exceeds high).
struct SelectedNumbers {
  unsigned number[3] = {0, 0, 0};
  unsigned size = 2;
  bool operator==(const SelectedNumbers &) const = default;
};
SelectedNumbers defaultSelectedNumbers(const GameView &game);

// The three numbers read from the Select dialog, each above high of set 1 lowered to high.
struct SelectedCorrection {
  SelectedNumbers numbers;
  bool beep = false;
  bool corrected[3] = {false, false, false};
};
SelectedCorrection correctSelectedNumbers(const GameView &game, SelectedNumbers read);

// Counts the selected combination over the range.
Combination countSelected(const GameView &game, const DrawRange &range, const SelectedNumbers &numbers);

struct CombinationResults {
  std::vector<Combination> results; // pairs in the order found, then triples
  bool full = false;                // the search stopped when the table was full
};

// Told the combination about to be tried at the start of every new first number of the pairs
// and of every found pair extended to triples, with the results found so far.
using CombinationProgress = std::function<void(const Combination &trying, const CombinationResults &found)>;

// Every pair (first <= second) of set 1's numbers drawn at least minHits times in the range,
// then every triple extending a found pair by a third >= second that reaches minHits. Stops
// when a further result would exceed 1200.
CombinationResults calculateCombinations(const GameView &game, const DrawRange &range, unsigned minHits,
                                         const CombinationProgress &progress = {});

} // namespace zeblo
