// The hot/cold report: both rankings of one set with their rank hits, and every number's draw
// count and gap figures, marked where the range's last draw hit them.
#pragma once

#include "base/FileNames.h"
#include "base/Outcome.h"
#include "gamefile/core/GameView.h"
#include "statistics/core/DrawRange.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"

#include <string>

namespace zeblo {

// The text from tables ranked over the range for set s (0-based) whose rank hits are counted.
// Without a position block the rank marks stay blank. Lines end with LF then CR; a set the game
// does not have fails silently.
Outcome<SuggestedFile> buildHotColdReportText(const GameView &game, const std::string &gamePath,
                                              const DrawRange &range, unsigned s, const HotTable &hot,
                                              const ColdTable &cold, const RankPositions &positions);

// Ranks set s afresh, rebuilds the positions, counts the rank hits and writes the text.
Outcome<SuggestedFile> buildHotColdReport(const GameView &game, const std::string &gamePath,
                                          const DrawRange &range, unsigned s, HotTable &hot, ColdTable &cold,
                                          RankPositions &positions);

} // namespace zeblo
