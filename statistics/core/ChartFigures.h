// The figures of the charts of one set over the draw range: how often each number came, its
// gaps, the sum of each draw, and how many of each draw's numbers were odd or low, each beside
// what chance alone would give. The windows only draw them.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/Distributions.h"
#include "statistics/core/DrawRange.h"
#include "statistics/core/Rankings.h"

#include <cstdint>
#include <vector>

namespace zeblo {

// The share of chance inside the band a frequency chart shades.
inline constexpr double kFrequencyBandLevel = 0.95;

// How often each number of the set was drawn; counts[i] belongs to the number low + i.
struct FrequencyChart {
  uint8_t low = 0;
  std::vector<uint32_t> counts;
  uint32_t draws = 0;  // draws in the range
  double expected = 0; // draws x drawn / numbers of the set
  CountBand band;      // where 95% of a number's counts fall by chance
};
// s is the 0-based set, as the rankings take it.
FrequencyChart frequencyChart(const GameView &game, const DrawRange &range, unsigned s);

// The gaps of each number (current, average and longest), as the cold ranking reckons them;
// gaps[i] belongs to the number low + i.
struct GapChart {
  uint8_t low = 0;
  std::vector<ColdEntry> gaps;
};
GapChart gapChart(const GameView &game, const DrawRange &range, unsigned s);

// The sum of the set's numbers in each draw of the range (sums[0] is draw firstDraw), with the
// mean and standard deviation of the sum of a random draw of the set.
struct SumChart {
  uint32_t firstDraw = 0;
  std::vector<uint32_t> sums;
  SumMoments chance;
};
SumChart sumChart(const GameView &game, const DrawRange &range, unsigned s);
// Digit games: the sum of the digits of every cage; the cages are drawn apart, so the means and
// the variances of their digits add up.
SumChart digitSumChart(const GameView &game, const DrawRange &range);

// How many draws had j = 0 .. drawn of the set's numbers in a class (odd, or low), beside the
// expected number of such draws.
struct SplitChart {
  std::vector<uint32_t> draws;  // draws[j]: draws with j numbers of the class
  std::vector<double> expected; // draws in the range x the hypergeometric chance of j
};
SplitChart oddCountChart(const GameView &game, const DrawRange &range, unsigned s);
// Low numbers are the lower half of the set: low .. low + N / 2 - 1 of its N numbers (the middle
// number of an odd N counts as high).
SplitChart lowCountChart(const GameView &game, const DrawRange &range, unsigned s);
uint8_t lowHalfEnd(const SetRule &set); // the first high number

// A game of digits: more than one cage, each drawing one number of 0 .. 9 as a set of its own.
// Its charts are drawn cage by cage, set s being cage s + 1.
bool digitGame(const GameView &game);

} // namespace zeblo
