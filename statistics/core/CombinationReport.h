// The combinations report: the results of the calculation as text, two to a line.
#pragma once

#include "gamefile/core/GameView.h"
#include "shell/core/Message.h"
#include "statistics/core/Combinations.h"
#include "statistics/core/DrawRange.h"

#include <string>
#include <vector>

namespace zeblo {

struct CombinationReport {
  bool ok = false;
  Message message;  // when !ok: what to tell the user instead
  std::string path; // the suggested file name
  std::string text; // lines end with LF then CR; an odd last entry has no line end
};

// The report over the results, or the "nothing found" message when there are none.
CombinationReport WriteCombinationReport(const GameView &game, const std::string &gamePath,
                                         const DrawRange &range, unsigned minHits,
                                         const std::vector<Combination> &results);

} // namespace zeblo
