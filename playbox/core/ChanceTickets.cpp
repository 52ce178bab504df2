/*
 * Draws random tickets that follow a game's cage rules and packs ticket lists for the comparison.
 * Pools come first, a count has to pass ticketFits against them, and only then may drawTicket or
 * drawTicketSet use it. The generator is passed by reference and its state moves on with each
 * number, so the order of calls is part of what a seed reproduces.
 */
#include "playbox/core/ChanceTickets.h"

#include "playbox/core/TicketPlan.h"

#include <algorithm>
#include <cstring>

namespace zeblo {

namespace {

constexpr unsigned kRedraws = 100;

// Compares whole records, which works for drawn tickets because drawTicket starts from zeros and
// leaves unused picks equal.
bool sameTicket(const TicketRecord &a, const TicketRecord &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

uint64_t SeededDraw::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

unsigned SeededDraw::below(unsigned bound) {
  // The limit is a multiple of bound, so each remainder is equally likely below it. On a scale
  // ending at 255 with bound 10 it would be 250, and 250 to 255 would be drawn again.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t value = next();
  while (value >= limit)
    value = next();
  return unsigned(value % bound);
}

CagePools fullRangePools(const GameView &game) {
  CagePools pools;
  for (unsigned c = 1; c <= game.cageCount(); ++c) {
    std::vector<uint8_t> pool;
    // A cage without a governing set still gets an empty pool, so that pools[c - 1] stays the pool
    // of cage c.
    if (unsigned s = game.governingSet(c))
      for (unsigned n = game.set(s).low; n <= game.set(s).high; ++n)
        pool.push_back(uint8_t(n));
    pools.push_back(std::move(pool));
  }
  return pools;
}

bool ticketFits(const GameView &game, unsigned count, const CagePools &pools) {
  // Starts with the separators, one fewer than the cages: quantities 5 and 1 need 1 + 6 = 7 bytes.
  // Zero cages are caught so the subtraction cannot wrap.
  unsigned cages = game.cageCount(), bytes = cages > 0 ? cages - 1 : 0;
  if (pools.size() < cages)
    return false;
  for (unsigned c = 1; c <= cages; ++c) {
    unsigned quantity = cageQuantity(game, c, count);
    if (quantity > pools[c - 1].size())
      return false;
    bytes += quantity;
  }
  return bytes <= ZEBLO_TICKET_PICKS;
}

TicketRecord drawTicket(const GameView &game, unsigned count, const CagePools &pools, SeededDraw &random) {
  TicketRecord ticket{};
  ticket.count = uint8_t(count);
  unsigned at = 0;
  for (unsigned c = 1; c <= game.cageCount(); ++c) {
    // A copy, because the shuffle reorders it and the caller's pool serves further tickets.
    std::vector<uint8_t> pool = pools[c - 1];
    // Place i swaps with a place from i onward, so no place is taken twice: in pool 1 to 5 a first
    // draw of 3 brings 4 to the front, and the next chooses among the other four.
    unsigned quantity = cageQuantity(game, c, count);
    // The first `quantity` places of a partial shuffle.
    for (unsigned i = 0; i < quantity; ++i)
      std::swap(pool[i], pool[i + random.below(unsigned(pool.size()) - i)]);
    std::sort(pool.begin(), pool.begin() + quantity);
    std::copy(pool.begin(), pool.begin() + quantity, ticket.picks + at);
    // Quantities 5 and 1 fill picks 0 to 4, put the separator at 5 and the last number at 6.
    at += quantity;
    if (c < game.cageCount())
      ticket.picks[at++] = ZEBLO_CAGE_SEPARATOR;
  }
  return ticket;
}

std::vector<TicketRecord> drawTicketSet(const GameView &game, const std::vector<uint8_t> &counts,
                                        const CagePools &pools, SeededDraw &random) {
  std::vector<TicketRecord> tickets;
  tickets.reserve(counts.size());
  for (uint8_t count : counts) {
    TicketRecord ticket = drawTicket(game, count, pools, random);
    // The limit ends the search when the pools cannot give enough different tickets, as when five
    // numbers are drawn from a pool of five.
    for (unsigned tries = 0;
         tries < kRedraws &&
         std::any_of(tickets.begin(), tickets.end(), [&](const auto &t) { return sameTicket(t, ticket); });
         ++tries)
      ticket = drawTicket(game, count, pools, random);
    tickets.push_back(ticket);
  }
  return tickets;
}

std::vector<uint8_t> comparisonImage(const std::vector<TicketRecord> &tickets) {
  const TicketFileImage header{ZEBLO_TICKETS_OFFSET, uint16_t(tickets.size())};
  // One buffer of the final size, filled by copies: the optimizer sees no growth to warn of.
  std::vector<uint8_t> image(ZEBLO_TICKETS_OFFSET + tickets.size() * sizeof(TicketRecord), 0);
  uint8_t *out = image.data();
  if (!out) // never: the image holds the header at least; said for the optimizer's null check
    return image;
  std::memcpy(out, &header, sizeof header);
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!tickets.empty())
    std::memcpy(out + ZEBLO_TICKETS_OFFSET, tickets.data(), tickets.size() * sizeof(TicketRecord));
  return image;
}

} // namespace zeblo
