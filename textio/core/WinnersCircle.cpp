/*
 * Derives the compare modes and the Minimum Hits range from a game's cages and sets;
 * settingsForMode then narrows a copy of them for the chosen mode.
 */
#include "textio/core/WinnersCircle.h"

#include <algorithm>

namespace zeblo {

WinnersSettings winnersSettings(const GameView &game) {
  WinnersSettings settings;
  unsigned cages = game.cageCount(), sets = game.setCount();
  // An extra set rules this out: three cages with four sets are no digit game.
  bool digits = (cages == 3 || cages == 4) && sets == cages;
  unsigned playMin = 0;
  // The sets of the cages: set c when it is drawn from cage c; alternates add nothing.
  for (unsigned c = 1; c <= cages && c <= sets; ++c)
    if (game.set(c).cage == c) {
      playMin += game.set(c).playMin;
      settings.hitsMax += game.set(c).playMax;
    }
  if (digits) {
    settings.modes = {Straight, AnyOrder, FrontPair, BackPair};
    settings.hitsMin = playMin;
    settings.minHits = cages;
  } else {
    settings.modes = cages == 1 && sets > 1 ? std::vector<CompareMode>{Plain, Alternate} : std::vector{Plain};
  }
  return settings;
}

bool offersMode(const WinnersSettings &settings, CompareMode mode) {
  return std::find(settings.modes.begin(), settings.modes.end(), mode) != settings.modes.end();
}

WinnersSettings settingsForMode(WinnersSettings settings, CompareMode mode) {
  if (mode == FrontPair || mode == BackPair)
    settings.hitsMin = settings.hitsMax = 2;
  return settings;
}

unsigned startMinimumHits(const WinnersSettings &settings) {
  // For a pair the range is 2 to 2, so a minHits of 3 becomes 2. std::clamp needs hitsMin <=
  // hitsMax, which hasMinimumHits tells beforehand.
  return std::clamp(settings.minHits, settings.hitsMin, settings.hitsMax);
}

} // namespace zeblo
