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
#include <vector>

namespace zeblo {

// One line of the report: rank r of both rankings beside the set's r-th number, with the marks
// of what the range's last draw hit.
struct HotColdRow {
  unsigned rank = 0;
  HotEntry hot;              // the entry at hot rank r
  bool hotRankHit = false;   // "h": a number of the last draw stood at hot rank r before it
  bool hotNumberHit = false; // "d": the hot number is in the last draw
  ColdEntry cold;            // the entry at cold rank r
  bool coldRankHit = false;  // "c"
  bool coldNumberHit = false;
  unsigned number = 0; // low + r - 1
  bool numberHit = false;
  uint32_t hits = 0, averageGap = 0, maxGap = 0, lastGap = 0; // of that number
};

// The rows of the report, one per number of set s (0-based); none when there is no such set.
std::vector<HotColdRow> hotColdRows(const GameView &game, const DrawRange &range, unsigned s,
                                    const HotTable &hot, const ColdTable &cold,
                                    const RankPositions &positions);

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
