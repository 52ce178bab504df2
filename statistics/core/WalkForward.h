// The strategy back-test, walked forward: before every draw the Ticket Builder's random tickets
// are made afresh from the hottest, coldest or most due numbers of the draws before it, and only
// those draws; they are checked against that one draw. Random tickets from the whole range are
// run the same way to show what chance gives.
#pragma once

#include "playbox/core/ChanceTickets.h"
#include "playbox/core/TierTally.h"

namespace zeblo {

// Hottest: drawn most often; coldest: absent longest; due: absent longest beyond their average
// interval.
enum class NumberChoice { Hottest, Coldest, Due };

struct StrategyRequest {
  NumberChoice choice = NumberChoice::Hottest;
  unsigned numbers = 10;  // k: the bucket of every cage holds its k chosen numbers
  unsigned tickets = 10;  // tickets made before every draw
  unsigned count = 0;     // each ticket's count (the Ticket Builder's Each Ticket)
  unsigned history = 100; // the draws before each draw that the rankings look at
  unsigned startDraw = 2, endDraw = 2;
  CompareMode mode = Plain;
  unsigned randomRuns = 1000;
  uint64_t seed = 1;
  unsigned minimumHits = 3;
  const PrizeTable *prizes = nullptr;
};

// The game as it stood before draw d (1-based): its header and at most `history` of the draws
// before d, never d itself or a later one.
std::vector<uint8_t> gameBefore(const GameView &game, unsigned draw, unsigned history);

// The buckets of the strategy built from a game (in the back-test: gameBefore's).
CagePools strategyPools(const GameView &history, NumberChoice choice, unsigned numbers);

// The tickets checked against draw d: random tickets from the pools of the game before d.
std::vector<TicketRecord> strategyTickets(const GameView &game, unsigned draw, const StrategyRequest &request,
                                          SeededDraw &random);

// Refuses a range without draws before it, buckets smaller than a cage's quantity and games
// whose odds are not worked out; ends silently when progress cancels.
Outcome<BackTestResult> runStrategyBackTest(const GameView &game, const StrategyRequest &request,
                                            const TicketComparison &compare,
                                            const BackTestProgress &progress = {});

} // namespace zeblo
