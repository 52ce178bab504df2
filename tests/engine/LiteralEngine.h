// The ticket comparison and the random ticket generation written step by step, byte by byte,
// as the rules state them (with the same bounds as the library: no read past the 17 picks
// bytes, the 20 draw positions or the sets in use). The tests and the benchmark hold the
// library's results against these.
#pragma once

#include "engine/Lcg.h"
#include "engine/ZebloEngine.h"

#include <cstdint>

namespace zeblo::literal {

inline const TicketRecord *records(const TicketFileImage *image) {
  return reinterpret_cast<const TicketRecord *>(reinterpret_cast<const uint8_t *>(image) +
                                                image->ticketsOffset);
}

inline unsigned setsInUse(const GameHeader *game) { return game->setCount > 6 ? 6u : game->setCount; }

// Alternate asks for the set after the current one, and past the last set that must add nothing.
inline unsigned drawnOf(const GameHeader *game, unsigned i) {
  return i < setsInUse(game) ? game->sets[i].drawn : 0;
}

// Writes one record for each pair of ticket and draw that reaches minimumHits, ordered by ticket
// and then by draw. The caller's results must have room for all such pairs; with a minimum of 0
// that is tickets times draws.
inline uint32_t ticketCompare(const TicketFileImage *image, const GameHeader *game, CompareResult *results,
                              uint32_t minimumHits, uint32_t endDraw, uint32_t startDraw, uint32_t mode) {
  // Draws count from 1 and both ends are clamped, so a start beyond the last draw compares
  // nothing.
  if (startDraw < 1)
    startDraw = 1;
  if (endDraw > game->drawCount)
    endDraw = game->drawCount;
  const auto *draws =
      reinterpret_cast<const DrawRecord *>(reinterpret_cast<const uint8_t *>(game) + game->headerSize);
  unsigned sets = setsInUse(game);
  uint32_t written = 0;
  for (unsigned t = 1; t <= image->ticketCount; ++t) {
    const TicketRecord &ticket = records(image)[t - 1];
    for (unsigned d = startDraw; d <= endDraw; ++d) {
      const uint8_t *drawn = draws[d - 1].drawnNumbers;
      uint32_t hits = 0;
      // The index read walks the picks, start to end are the current set's positions in the draw,
      // and passed counts the sets already done.
      unsigned read = 0, start = 0, end = 0, passed = 0;
      bool matched[6] = {};
      for (unsigned i = 0; i < sets; ++i) {
        switch (mode) {
        case Alternate:
          // Widens the range by the next set, so with sets of 6 and 1 the picks are held against
          // positions 0 to 6.
          end += drawnOf(game, i + 1);
          [[fallthrough]];
        case Plain:
          end += drawnOf(game, i);
          // The first set uses up all picks below count, so later sets find read beyond it and add
          // no hits.
          while (read < ticket.count) {
            if (read < 17)
              for (unsigned p = start; p < end && p < 20; ++p)
                if (drawn[p] == ticket.picks[read])
                  ++hits;
            ++read;
          }
          if (end != start)
            start = end;
          break;
        case Straight: {
          end += drawnOf(game, i);
          // One separator byte stands after each earlier set, hence passed. With sets of 5 and 1
          // the second set ends at 6 + 1 = 7 and reads pick 6, just behind the separator at 5.
          unsigned limit = end + passed;
          while (read < limit) {
            if (read < 17)
              for (unsigned p = start; p < end && p < 20; ++p)
                if (drawn[p] == ticket.picks[read])
                  ++hits;
            ++read;
          }
          if (end != start)
            start = end;
          break;
        }
        case AnyOrder:
          for (unsigned p = 0; p < sets; ++p)
            if (drawn[p] == ticket.picks[read]) {
              if (!matched[p]) {
                matched[p] = true;
                ++hits;
              }
              break;
            }
          // Together with the step after the switch this passes the digit and its separator, so
          // read goes 0, 2, 4, 6.
          ++read;
          break;
        case FrontPair:
          if (ticket.picks[read] == drawn[i] && i <= 1)
            ++hits;
          ++read;
          break;
        case BackPair:
          // Holds for the last two sets, 2 and 3 of four. The signed casts keep sets - 3 from
          // wrapping when there are fewer than three.
          if (ticket.picks[read] == drawn[i] && int(i) > int(sets) - 3)
            ++hits;
          ++read;
          break;
        default:
          break;
        }
        ++read;
        ++passed;
      }
      if (hits >= minimumHits)
        results[written++] = CompareResult{t, d, hits};
    }
  }
  return written;
}

// The random tickets of one call seeded with seed, the question after 100 duplicates answered
// No. The caller gives room for total more records and valid buckets.
inline void createRandomTickets(TicketFileImage *image, const GameHeader *game, const BucketCage *bucket,
                                int total, int each, int cages, uint32_t seed) {
  zeblo::Lcg rng;
  rng.seed(seed);
  int governing[6] = {};
  // The first set of a cage rules its numbers. Cages count from 1, governing from 0.
  for (int c = 1; c <= cages; ++c)
    for (int s = 0; s < int(setsInUse(game)); ++s)
      if (game->sets[s].cage == c) {
        governing[c - 1] = s;
        break;
      }
  auto *all = reinterpret_cast<uint8_t *>(image) + image->ticketsOffset;
  int retries = 0;
  for (int made = 0; made < total;) {
    // The slot lies just behind the stored tickets and counts only once ticketCount rises, so a
    // retry overwrites it. Clearing it first matters because the duplicate check compares all 18
    // bytes.
    uint8_t *slot = all + 18 * image->ticketCount;
    for (int b = 0; b < 18; ++b)
      slot[b] = 0;
    slot[0] = uint8_t(each);
    int at = 1;
    for (int c = 0; c < cages; ++c) {
      const SetRule &rule = game->sets[governing[c]];
      // When more numbers are drawn than may be played, the caller's count applies: 20 drawn, at
      // most 10 played and each 8 gives 8. Otherwise the cage takes as many as are drawn.
      int q = rule.drawn > rule.playMax ? each : rule.drawn;
      int first = at;
      // Only a new number raises k, so the bucket must hold at least q different ones. A repeat
      // still uses up one generator step, which shapes all later numbers.
      for (int k = 0; k < q;) {
        uint8_t v = bucket[c].numbers[rng.next() % bucket[c].count];
        bool seen = false;
        for (int j = first; j < at; ++j)
          if (slot[j] == v)
            seen = true;
        if (!seen) {
          slot[at++] = v;
          ++k;
        }
      }
      // Sorted numbers make equal choices equal byte for byte.
      for (int i = first; i < at; ++i) // selection sort, as plain as it gets
        for (int j = i + 1; j < at; ++j)
          if (slot[j] < slot[i]) {
            uint8_t x = slot[i];
            slot[i] = slot[j];
            slot[j] = x;
          }
      if (c + 1 < cages)
        slot[at++] = 0xFF;
    }
    bool duplicate = false;
    for (unsigned r = 0; r < image->ticketCount && !duplicate; ++r) {
      bool equal = true;
      for (int b = 0; b < 18; ++b)
        if (all[18 * r + b] != slot[b]) {
          equal = false;
          break;
        }
      duplicate = equal;
    }
    if (duplicate) {
      // Up to 99 duplicates in a row are drawn again with the generator running on; the 100th
      // clears the slot and ends the call with the tickets made so far.
      if (++retries < 100)
        continue;
      for (int b = 0; b < 18; ++b)
        slot[b] = 0;
      break;
    }
    retries = 0;
    ++image->ticketCount;
    ++made;
  }
}

} // namespace zeblo::literal
