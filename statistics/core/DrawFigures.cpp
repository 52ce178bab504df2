/*
 * Computes sum, mean and odd/even figures for single draws and averages them over a range. The
 * range version adds up the per-draw figures over the same counted positions, then divides each
 * sum by the number of draws. All of it is integer arithmetic, so fractions are dropped except
 * where the counts are rounded.
 */
#include "statistics/core/DrawFigures.h"

#include <algorithm>

namespace zeblo {

unsigned countedPositions(const GameView &game) {
  const unsigned sets = std::min(game.cageCount(), game.setCount());
  unsigned positions = 0;
  for (unsigned s = 1; s <= sets; ++s)
    positions += game.set(s).drawn;
  return std::min<unsigned>(positions, ZEBLO_MAX_PICKS);
}

DrawFigures drawFigures(const DrawRecord &draw, unsigned positions) {
  DrawFigures f;
  positions = std::min<unsigned>(positions, ZEBLO_MAX_PICKS);
  // Without a branch on odd or even, which the draws would make unpredictable.
  for (unsigned p = 0; p < positions; ++p) {
    const unsigned n = draw.drawnNumbers[p];
    const unsigned odd = n & 1u;
    f.total += n;
    // The mask is all ones for an odd n and zero for an even one: 7 adds 7, 8 adds 0.
    f.oddTotal += n & (0u - odd);
    f.oddCount += odd;
  }
  f.evenTotal = f.total - f.oddTotal;
  f.evenCount = positions - f.oddCount;
  f.average = positions ? f.total / positions : 0;
  return f;
}

uint32_t roundedCountAverage(uint32_t sum, uint32_t n) {
  if (n == 0)
    return 0;
  // Over 100 draws a sum of 151 gives 2 and 150 gives 1. For n up to 51 the remainder cannot
  // exceed 50, so the result is plain truncation.
  return sum / n + (sum % n > 50 ? 1 : 0);
}

DrawFigures rangeFigures(const GameView &game, const DrawRange &range) {
  DrawFigures sums;
  // A range that does not fit the draws yields zeros instead of being shortened; drawsToUse above
  // endDraw would make startDraw wrap around.
  if (range.empty() || range.endDraw > game.drawCount() || range.drawsToUse > range.endDraw)
    return sums;
  const unsigned positions = countedPositions(game);
  for (uint32_t k = range.startDraw(); k <= range.endDraw; ++k) {
    const DrawFigures f = drawFigures(game.draw(k - 1), positions);
    sums.total += f.total;
    sums.average += f.average;
    sums.oddTotal += f.oddTotal;
    sums.evenTotal += f.evenTotal;
    sums.oddCount += f.oddCount;
    sums.evenCount += f.evenCount;
  }
  const uint32_t n = range.drawsToUse;
  DrawFigures avg;
  avg.total = sums.total / n;
  // A mean of already truncated per-draw averages, so it can be lower than avg.total divided by
  // the positions.
  avg.average = sums.average / n;
  avg.oddTotal = sums.oddTotal / n;
  avg.evenTotal = sums.evenTotal / n;
  // The two counts are rounded separately and need not add up to the positions: sums of 250 and
  // 250 over 100 draws of five numbers give 2 and 2.
  avg.oddCount = roundedCountAverage(sums.oddCount, n);
  avg.evenCount = roundedCountAverage(sums.evenCount, n);
  return avg;
}

} // namespace zeblo
