/*
 * Works out how many numbers each cage puts on a ticket and whether tickets fit, and helps fill
 * and compare records. planTicketLayout gets each cage's rule from governingSet; the other
 * functions stand alone. No state is kept between calls.
 */
#include "engine/TicketRules.h"

#include <algorithm>

namespace zeblo::engine {

const SetRule *governingSet(const GameHeader &game, unsigned cage) {
  unsigned sets = std::min<unsigned>(game.setCount, ZEBLO_MAX_SETS);
  for (unsigned s = 0; s < sets; ++s)
    if (game.sets[s].cage == cage)
      return &game.sets[s];
  return nullptr;
}

bool planTicketLayout(const GameHeader &game, int32_t each, int32_t cages, TicketLayout &layout) {
  if (cages < 1 || cages > ZEBLO_BUCKET_CAGES || each < 0 || each > ZEBLO_TICKET_PICKS)
    return false;
  layout.cages = unsigned(cages);
  unsigned bytes = layout.cages - 1; // the separators
  for (unsigned c = 1; c <= layout.cages; ++c) {
    const SetRule *rule = governingSet(game, c);
    if (!rule)
      return false;
    // With drawn 20, playMax 10 and each 5 the cage takes 5 numbers; a second cage with drawn 1
    // and playMax 1 takes 1, so bytes is 1 + 5 + 1 = 7.
    unsigned q = rule->drawn > rule->playMax ? unsigned(each) : rule->drawn;
    layout.quantity[c - 1] = uint8_t(std::min<unsigned>(q, 255));
    bytes += q;
    if (bytes > ZEBLO_TICKET_PICKS)
      return false;
  }
  return true;
}

bool roomForTickets(const TicketFileImage *image, int32_t total) {
  if (!image || image->ticketsOffset < sizeof(TicketFileImage))
    return false;
  // Adding in 32 bits keeps the sum from wrapping: 65530 tickets leave room for 5 more, not 6.
  return total <= 0 || uint32_t(image->ticketCount) + uint32_t(total) <= UINT16_MAX;
}

unsigned findEqualTicket(const TicketRecord *records, unsigned n, const TicketRecord &slot) {
  // Whole records are compared, so unused pick bytes must match too.
  for (unsigned i = 0; i < n; ++i)
    if (sameTicket(records[i], slot))
      return i;
  return n;
}

void sortAscending(uint8_t *numbers, unsigned n) {
  for (unsigned i = 1; i < n; ++i) {
    uint8_t v = numbers[i];
    unsigned j = i;
    for (; j > 0 && numbers[j - 1] > v; --j)
      numbers[j] = numbers[j - 1];
    numbers[j] = v;
  }
}

bool alreadyPlaced(const uint8_t *placed, unsigned n, uint8_t value) {
  for (unsigned i = 0; i < n; ++i)
    if (placed[i] == value)
      return true;
  return false;
}

} // namespace zeblo::engine
