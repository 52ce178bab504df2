// The combinations report: the results of the calculation as text, two to a line.
#pragma once

#include "base/FileNames.h"
#include "base/Outcome.h"
#include "gamefile/core/GameView.h"
#include "statistics/core/Combinations.h"
#include "statistics/core/DrawRange.h"

#include <string>
#include <vector>

namespace zeblo {

// The report over the results with its suggested file name, or the "nothing found" message when
// there are none. Lines end with LF then CR; an odd last entry has no line end.
Outcome<SuggestedFile> buildCombinationReport(const GameView &game, const std::string &gamePath,
                                              const DrawRange &range, unsigned minHits,
                                              const std::vector<Combination> &results);

} // namespace zeblo
