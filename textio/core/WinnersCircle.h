// The rules of the Winners Circle, the check of tickets against draws: which compare modes a game
// offers and the range and start value of Minimum Hits.
#pragma once

#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <vector>

namespace zeblo {

// What the Winners Circle offers for a game: the modes its check box or radio buttons select,
// the first of them being the one it starts with, and the range of Minimum Hits.
struct WinnersSettings {
  std::vector<CompareMode> modes;
  unsigned hitsMin = 2, hitsMax = 0, minHits = 3;
};

// Digit games (three or four cages of one set each) compare straight, in any order or by their
// front or back pair, from the sum of the sets' play minimums; a one-cage game with alternate
// sets compares plain or alternate; every other game plain. The maximum is the sum of the play
// maximums of the cages' own sets.
WinnersSettings winnersSettings(const GameView &game);

bool offersMode(const WinnersSettings &settings, CompareMode mode);

// The settings once mode is chosen: a pair is two hits.
WinnersSettings settingsForMode(WinnersSettings settings, CompareMode mode);

// Whether the play totals leave any Minimum Hits to choose.
inline bool hasMinimumHits(const WinnersSettings &settings) { return settings.hitsMin <= settings.hitsMax; }

// The Minimum Hits the check starts with, within the range (which must not be empty).
unsigned startMinimumHits(const WinnersSettings &settings);

} // namespace zeblo
