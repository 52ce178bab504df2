// Random tickets for comparisons with chance: drawn by a seeded generator of our own, so that a
// seed gives the same tickets on every machine and with every standard library.
#pragma once

#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <cstdint>
#include <vector>

namespace zeblo {

// SplitMix64; below() draws without bias by rejecting the values past the last whole multiple.
class SeededDraw {
public:
  explicit SeededDraw(uint64_t seed) : state_(seed) {}
  uint64_t next();
  // A number of 0 .. bound - 1; bound must not be 0.
  unsigned below(unsigned bound);

private:
  uint64_t state_;
};

// The numbers a cage's tickets are drawn from: one pool per cage, cage 1 first.
using CagePools = std::vector<std::vector<uint8_t>>;

// Every number of each cage's governing set.
CagePools fullRangePools(const GameView &game);

// Whether a ticket of `count` can be drawn from the pools: every cage's quantity fits its pool
// and the ticket fits its 17 picks bytes.
bool ticketFits(const GameView &game, unsigned count, const CagePools &pools);

// A ticket of `count` under the rules of a ticket: each cage's quantity of different numbers of
// its pool, ascending, the cages separated by 0xFF. The ticket must fit (ticketFits).
TicketRecord drawTicket(const GameView &game, unsigned count, const CagePools &pools, SeededDraw &random);

// One random ticket for each of the shapes, of the same count, none twice where the pools allow
// (a ticket drawn 100 times over is kept).
std::vector<TicketRecord> drawTicketSet(const GameView &game, const std::vector<uint8_t> &counts,
                                        const CagePools &pools, SeededDraw &random);

// The bytes of a ticket file image holding the tickets (header counts only): what the ticket
// comparison reads.
std::vector<uint8_t> comparisonImage(const std::vector<TicketRecord> &tickets);

} // namespace zeblo
