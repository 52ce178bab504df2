/*
 * Settles which number is studied and gathers its figures from the two rankings.
 * computeNumberFigures turns the changed control into a number, finds that number's place in both
 * tables and derives the ranks from there, so number and ranks agree afterwards.
 */
#include "statistics/core/NumberFigures.h"

#include <algorithm>

namespace zeblo {

unsigned rankCount(const SetRule &set) { return setNumberCount(set); }

// rankLow keeps its default of 1. A set 0 to 149 gets ranks up to 100 only, as the tables hold no
// more, while its numbers still run to 149.
SetLimits setDependentLimits(const SetRule &set) {
  SetLimits limits;
  limits.numberLow = set.low;
  limits.numberHigh = set.high;
  limits.rankHigh = rankCount(set);
  limits.number = set.low;
  return limits;
}

namespace {

unsigned clampTo(unsigned value, unsigned low, unsigned high) {
  // std::clamp needs low <= high; with limits 5 and 3 the upper one is raised to 5 and the result
  // is 5.
  return std::clamp(value, low, std::max(low, high));
}

// 0-based places of a number in the tables, count (not found) when absent.
unsigned hotPlace(const HotTable &hot, unsigned n, unsigned count) {
  for (unsigned i = 0; i < count; ++i)
    if (hot.entries[i].number == n)
      return i;
  return count;
}

unsigned coldPlace(const ColdTable &cold, unsigned n, unsigned count) {
  for (unsigned i = 0; i < count; ++i)
    if (cold.entries[i].number == n)
      return i;
  return count;
}

} // namespace

NumberFigures computeNumberFigures(const SetRule &set, const HotTable &hot, const ColdTable &cold,
                                   FigureControl changed, CycleType cycle, SpinValues read) {
  const unsigned count = setNumberCount(set);
  const unsigned ranks = rankCount(set);
  if (changed == FigureControl::Other)
    changed = cycle == CycleType::HotRank    ? FigureControl::HotRank
              : cycle == CycleType::ColdRank ? FigureControl::ColdRank
                                             : FigureControl::DrawBoxNumber;

  NumberFigures f;
  f.spins = read;
  // This number stands unless a rank control replaces it below, which needs a set with at least
  // one number.
  f.spins.drawBoxNumber = clampTo(read.drawBoxNumber, set.low, set.high);
  if (changed == FigureControl::HotRank && count > 0) {
    f.spins.hotRank = clampTo(read.hotRank, 1, ranks);
    f.spins.drawBoxNumber = hot.entries[f.spins.hotRank - 1].number;
  } else if (changed == FigureControl::ColdRank && count > 0) {
    f.spins.coldRank = clampTo(read.coldRank, 1, ranks);
    f.spins.drawBoxNumber = cold.entries[f.spins.coldRank - 1].number;
  }

  const unsigned h = hotPlace(hot, f.spins.drawBoxNumber, count);
  const unsigned c = coldPlace(cold, f.spins.drawBoxNumber, count);
  // Only the ranks that did not decide the number are looked up. A number at place 4 shows rank 5;
  // one missing from the table shows rank 0, and its figures from that table stay 0.
  if (changed != FigureControl::HotRank)
    f.spins.hotRank = h < count ? h + 1 : 0;
  if (changed != FigureControl::ColdRank)
    f.spins.coldRank = c < count ? c + 1 : 0;
  if (h < count) {
    f.hits = hot.entries[h].hits;
    f.hotRankHits = hot.entries[h].rankHits;
  }
  if (c < count) {
    f.coldRankHits = cold.entries[c].rankHits;
    f.averageGap = cold.entries[c].averageGap;
    f.maxGap = cold.entries[c].maxGap;
    f.lastGap = cold.entries[c].lastGap;
  }
  return f;
}

} // namespace zeblo
