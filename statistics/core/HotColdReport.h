// The hot/cold report: both rankings of one set with their rank hits, and every number's draw
// count and gap figures, marked where the range's last draw hit them.
#pragma once

#include "gamefile/core/GameView.h"
#include "shell/core/Message.h"
#include "statistics/core/DrawRange.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"

#include <string>

namespace zeblo {

struct HotColdReport {
  bool ok = false;
  Message message;  // when !ok: the failure to show
  std::string path; // the suggested file name
  std::string text; // lines end with LF then CR
};

// The text from tables ranked over the range for set s (0-based) whose rank hits are counted.
// Without a position block the rank marks stay blank.
HotColdReport WriteHotColdReport(const GameView &game, const std::string &gamePath, const DrawRange &range,
                                 unsigned s, const HotTable &hot, const ColdTable &cold,
                                 const RankPositions &positions);

// Ranks set s afresh, rebuilds the positions, counts the rank hits and writes the text.
HotColdReport buildHotColdReport(const GameView &game, const std::string &gamePath, const DrawRange &range,
                                 unsigned s, HotTable &hot, ColdTable &cold, RankPositions &positions);

} // namespace zeblo
