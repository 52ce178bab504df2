// The back-test: the open tickets over a range of draws beside what chance gives. For every tier
// the wins the tickets had, the wins chance gives on average (exactly: the tickets' chances
// times the draws), and where the tickets stand among random ticket sets of the same size and
// rules run over the same draws.
#pragma once

#include "playbox/core/TierTally.h"
#include "textio/core/TicketFile.h"

namespace zeblo {

struct BackTestRequest {
  unsigned startDraw = 1, endDraw = 1;
  CompareMode mode = Plain;
  unsigned randomSets = 1000;
  uint64_t seed = 1;
  unsigned minimumHits = 3; // the hits that make a win, as in the Winners Circle
  const PrizeTable *prizes = nullptr;
};

// Refuses an empty ticket file, a draw range outside the game, no random sets and games whose
// odds are not worked out; ends silently when progress cancels.
Outcome<BackTestResult> runBackTest(const GameView &game, const TicketImage &tickets,
                                    const BackTestRequest &request, const TicketComparison &compare,
                                    const BackTestProgress &progress = {});

// The tiers of the game under odds, and the pairs chance gives per tier to the tickets over
// `draws` draws, added to expected.
TallyRules tallyRules(const GameView &game, const OddsRules &odds, CompareMode mode, unsigned minimumHits,
                      const PrizeTable *prizes);
void addExpected(const GameView &game, const OddsRules &odds, const TallyRules &rules,
                 const std::vector<TicketRecord> &tickets, unsigned draws, std::vector<double> &expected);

// The message of a back-test that cannot run, titled "Back-test".
Message backTestMessage(const std::string &text);

} // namespace zeblo
