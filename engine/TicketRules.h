// The rules of a ticket shared by the random and the manual append: the governing set and the
// quantity of every cage, the checks that keep a call inside the caller's blocks, and the
// record helpers.
#pragma once

#include "engine/ZebloEngine.h"

#include <cstring>

namespace zeblo::engine {

struct TicketLayout {
  unsigned cages = 0;
  uint8_t quantity[ZEBLO_BUCKET_CAGES] = {}; // numbers per cage on one ticket
};

// The first set in use (set 1 first) drawn from cage c, or nullptr.
const SetRule *governingSet(const GameHeader &game, unsigned cage);

// Works out every cage's quantity; false when the call cannot be served: cages outside 1 to 6,
// a cage without a governing set, each outside 0 to 17, or numbers and separators that need
// more than the 17 picks bytes.
bool planTicketLayout(const GameHeader &game, int32_t each, int32_t cages, TicketLayout &layout);

// False when image is unusable or total more tickets would overflow ticketCount.
bool roomForTickets(const TicketFileImage *image, int32_t total);

inline TicketRecord *ticketRecords(TicketFileImage *image) {
  return reinterpret_cast<TicketRecord *>(reinterpret_cast<uint8_t *>(image) + image->ticketsOffset);
}
inline const TicketRecord *ticketRecords(const TicketFileImage *image) {
  return reinterpret_cast<const TicketRecord *>(reinterpret_cast<const uint8_t *>(image) +
                                                image->ticketsOffset);
}

inline void clearSlot(TicketRecord &slot) { std::memset(&slot, 0, sizeof slot); }

inline bool sameTicket(const TicketRecord &a, const TicketRecord &b) {
  return std::memcmp(&a, &b, sizeof(TicketRecord)) == 0;
}

// Index of the first record among records[0..n) equal to slot, or n.
unsigned findEqualTicket(const TicketRecord *records, unsigned n, const TicketRecord &slot);

// Ascending order as unsigned bytes; n is at most 17.
void sortAscending(uint8_t *numbers, unsigned n);

bool alreadyPlaced(const uint8_t *placed, unsigned n, uint8_t value);

} // namespace zeblo::engine
