// Total, average, odd and even figures of one draw and their averages over the draw range.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/DrawRange.h"

#include <cstdint>

namespace zeblo {

// How many leading numbers of a draw the statistics count: the numbers of the first cageCount
// sets (only the first set's in a one-cage game), never more than a draw record holds.
unsigned countedPositions(const GameView &game);

struct DrawFigures {
  uint32_t total = 0;
  uint32_t average = 0;
  uint32_t oddTotal = 0;
  uint32_t evenTotal = 0;
  uint32_t oddCount = 0;
  uint32_t evenCount = 0;
  bool operator==(const DrawFigures &) const = default;
};

// The figures of one draw over its first `positions` numbers (0 counts as even).
DrawFigures drawFigures(const DrawRecord &draw, unsigned positions);

// sum / n, one more when the remainder exceeds 50 (the fixed threshold of the odd/even counts).
uint32_t roundedCountAverage(uint32_t sum, uint32_t n);

// The six figures averaged over the draws of the range; all zero for an empty range.
DrawFigures rangeFigures(const GameView &game, const DrawRange &range);

} // namespace zeblo
