// The duplicate check of the random tickets: a bit filter over the tickets in use answers
// "certainly new" for most candidates, so only the few it cannot rule out are compared with
// every record. Lives on the caller's stack; the library allocates nothing.
#pragma once

#include "engine/TicketRules.h"

namespace zeblo::engine {

class KnownTickets {
public:
  KnownTickets(const TicketRecord *records, unsigned inUse) : records_(records) {
    std::memset(bits_, 0, sizeof bits_);
    for (unsigned i = 0; i < inUse; ++i)
      add(records[i]);
  }

  void add(const TicketRecord &ticket) {
    uint64_t h = hash(ticket);
    set(uint32_t(h) & kMask);
    set(uint32_t(h >> 32) & kMask);
  }

  // Whether one of the first inUse records equals ticket.
  bool contains(const TicketRecord &ticket, unsigned inUse) const {
    uint64_t h = hash(ticket);
    if (!test(uint32_t(h) & kMask) || !test(uint32_t(h >> 32) & kMask))
      return false;
    return findEqualTicket(records_, inUse, ticket) != inUse;
  }

private:
  static constexpr uint32_t kBits = 1u << 16;
  static constexpr uint32_t kMask = kBits - 1;

  static uint64_t hash(const TicketRecord &ticket) {
    uint64_t a, b;
    uint16_t c;
    std::memcpy(&a, &ticket, 8);
    std::memcpy(&b, reinterpret_cast<const uint8_t *>(&ticket) + 8, 8);
    std::memcpy(&c, reinterpret_cast<const uint8_t *>(&ticket) + 16, 2);
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + c) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
  }
  void set(uint32_t bit) { bits_[bit >> 6] |= uint64_t(1) << (bit & 63); }
  bool test(uint32_t bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1u; }

  const TicketRecord *records_;
  uint64_t bits_[kBits / 64];
};

} // namespace zeblo::engine
