/*
 * Clamps the asked range to the draws that exist, counts what those draws held and sets it beside
 * the figures of chance. Observed counts come from forEachDraw or from the hot and cold rankings,
 * and expected ones from the distribution helpers. The set index s is 0-based while game.set takes
 * s + 1, and draw number k is game.draw(k - 1). A set that does not exist gives an empty chart;
 * with an empty range the frequency, gap and split charts still have their full length.
 */
#include "statistics/core/ChartFigures.h"

#include <algorithm>
#include <cmath>

namespace zeblo {

namespace {

// The numbers the statistics count for set s (the rankings' limit included).
unsigned numbersOf(const GameView &game, unsigned s) { return setNumberCount(game.set(s + 1)); }

// The range as it can be counted, or an empty one for a set that does not exist.
DrawRange countedRange(const GameView &game, const DrawRange &range, unsigned s) {
  if (s >= game.setCount())
    return {};
  return clampedToDraws(range, game.drawCount());
}

// Calls visit(numbers, count) with the set's numbers of every draw of the range.
template <class Visit>
void forEachDraw(const GameView &game, const DrawRange &range, unsigned s, Visit visit) {
  // The set's numbers are one run within drawnNumbers, starting at pos.first. Callers return early
  // on an empty range, so the loop starts at a real draw.
  const SetPositions pos = rankedPositions(game, s);
  for (uint32_t k = range.startDraw(); k <= range.endDraw; ++k)
    visit(game.draw(k - 1).drawnNumbers + pos.first, pos.count);
}

// Counts the draws by how many of their numbers `inClass` accepts.
template <class InClass>
SplitChart splitChart(const GameView &game, const DrawRange &range, unsigned s, unsigned classSize,
                      InClass inClass) {
  const DrawRange counted = countedRange(game, range, s);
  const unsigned drawn = rankedPositions(game, s).count;
  SplitChart chart;
  // One bin for each j from 0 to drawn, so 6 numbers drawn need 7 bins.
  chart.draws.assign(size_t(drawn) + 1, 0);
  chart.expected.assign(size_t(drawn) + 1, 0.0);
  if (counted.empty())
    return chart;
  forEachDraw(game, counted, s, [&](const uint8_t *numbers, unsigned count) {
    // At most drawn numbers can match, so the index stays within the bins.
    ++chart.draws[size_t(std::count_if(numbers, numbers + count, inClass))];
  });
  // A draw takes its numbers without putting them back, hence the hypergeometric chance. classSize
  // must be the count of numbers that inClass accepts, or the two halves of the chart disagree.
  const std::vector<double> chance = hypergeometricChances(numbersOf(game, s), classSize, drawn);
  for (size_t j = 0; j < chance.size(); ++j)
    chart.expected[j] = chance[j] * counted.drawsToUse;
  return chart;
}

} // namespace

FrequencyChart frequencyChart(const GameView &game, const DrawRange &range, unsigned s) {
  FrequencyChart chart;
  const DrawRange counted = countedRange(game, range, s);
  // Checked before numbersOf, which needs a set that exists.
  if (s >= game.setCount())
    return chart;
  const unsigned numbers = numbersOf(game, s);
  chart.low = game.set(s + 1).low;
  chart.counts.assign(numbers, 0);
  // The zero test also guards the division by numbers below.
  if (counted.empty() || numbers == 0)
    return chart;
  HotTable hot;
  hot.mark();
  rankHot(game, counted.startDraw(), counted.endDraw, hot, s);
  // The ranking has its own order, so each entry is put back by its number: with low 1, number 7
  // goes to counts[6].
  for (unsigned i = 0; i < numbers; ++i)
    chart.counts[hot.entries[i].number - chart.low] = hot.entries[i].hits;
  chart.draws = counted.drawsToUse;
  // The chance that one draw holds a given number: 6 of 49 is about 0.122, so 100 draws expect
  // about 12.2 hits. The limit of 1 keeps it a valid probability.
  const double share = std::min(1.0, double(rankedPositions(game, s).count) / numbers);
  chart.expected = chart.draws * share;
  chart.band = binomialBand(chart.draws, share, kFrequencyBandLevel);
  return chart;
}

GapChart gapChart(const GameView &game, const DrawRange &range, unsigned s) {
  GapChart chart;
  const DrawRange counted = countedRange(game, range, s);
  if (s >= game.setCount())
    return chart;
  const unsigned numbers = numbersOf(game, s);
  chart.low = game.set(s + 1).low;
  chart.gaps.resize(numbers);
  // Labels every number first, so that an empty range still lists them all.
  for (unsigned i = 0; i < numbers; ++i)
    chart.gaps[i].number = uint8_t(chart.low + i);
  if (counted.empty())
    return chart;
  ColdTable cold;
  cold.mark();
  rankCold(game, counted.startDraw(), counted.endDraw, cold, s);
  for (unsigned i = 0; i < numbers; ++i)
    chart.gaps[cold.entries[i].number - chart.low] = cold.entries[i];
  return chart;
}

SumChart sumChart(const GameView &game, const DrawRange &range, unsigned s) {
  SumChart chart;
  const DrawRange counted = countedRange(game, range, s);
  // This also covers a set that does not exist, as countedRange gives an empty range for it.
  if (counted.empty())
    return chart;
  chart.firstDraw = counted.startDraw();
  chart.sums.reserve(counted.drawsToUse);
  forEachDraw(game, counted, s, [&](const uint8_t *numbers, unsigned count) {
    uint32_t sum = 0;
    for (unsigned p = 0; p < count; ++p)
      sum += numbers[p];
    chart.sums.push_back(sum);
  });
  chart.chance = randomDrawSum(game.set(s + 1).low, numbersOf(game, s), rankedPositions(game, s).count);
  return chart;
}

SumChart digitSumChart(const GameView &game, const DrawRange &range) {
  SumChart total;
  double variance = 0;
  for (unsigned s = 0; s < game.setCount(); ++s) {
    const SumChart cage = sumChart(game, range, s);
    // The first cage sizes the total. The other cages are clamped to the same draws, so sums[k] is
    // the same draw in each of them.
    if (s == 0) {
      total.firstDraw = cage.firstDraw;
      total.sums.assign(cage.sums.size(), 0);
    }
    for (size_t k = 0; k < cage.sums.size() && k < total.sums.size(); ++k)
      total.sums[k] += cage.sums[k];
    total.chance.mean += cage.chance.mean;
    // Variances add up, deviations do not: three digits of 0 .. 9 have 3 x 8.25 = 24.75, a
    // deviation of about 4.97, not 3 x 2.87.
    variance += cage.chance.deviation * cage.chance.deviation;
  }
  total.chance.deviation = std::sqrt(variance);
  return total;
}

// For 1 .. 49 this is 1 + 24 = 25, so 1 .. 24 are low.
uint8_t lowHalfEnd(const SetRule &set) { return uint8_t(set.low + setNumberCount(set) / 2); }

SplitChart oddCountChart(const GameView &game, const DrawRange &range, unsigned s) {
  if (s >= game.setCount())
    return {};
  const unsigned low = game.set(s + 1).low, numbers = numbersOf(game, s);
  // Of low .. low + N - 1, half are odd; the one left over is odd when low is.
  const unsigned odd = numbers / 2 + (numbers % 2 == 1 && low % 2 == 1 ? 1 : 0);
  // For 1 .. 49, odd is 24 + 1 = 25; for 0 .. 8 it is 4 + 0 = 4.
  return splitChart(game, range, s, odd, [](uint8_t n) { return n % 2 == 1; });
}

SplitChart lowCountChart(const GameView &game, const DrawRange &range, unsigned s) {
  if (s >= game.setCount())
    return {};
  const uint8_t end = lowHalfEnd(game.set(s + 1));
  // The class size N / 2 must stay in step with lowHalfEnd, which puts just that many numbers
  // below end.
  return splitChart(game, range, s, numbersOf(game, s) / 2, [end](uint8_t n) { return n < end; });
}

bool digitGame(const GameView &game) {
  if (game.setCount() < 2)
    return false;
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    const SetRule &set = game.set(s);
    // Requiring cage s for set s rules out sets that share a cage and cages in another order, so
    // the set index can stand for the cage.
    if (set.cage != s || set.drawn != 1 || set.low != 0 || set.high != 9)
      return false;
  }
  return true;
}

} // namespace zeblo
