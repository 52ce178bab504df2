// A chunk of draws held number by number: for every window of draw positions a mode reads and
// every number below 128, one bit per draw telling whether the window holds the number. A
// ticket's hits on 64 draws at once are then a sum of a few such words, added bit-sliced
// (BitSlicedTicket). When a number counts as often as a window holds it, draws that hold a
// number twice in one window are marked irregular: a presence bit cannot count them, so they
// are scored one by one. When it counts once however often it is held, no draw is irregular.
// The table lives on the stack of one call; its capacity bounds the draws of a chunk.
#pragma once

#include "engine/ZebloEngine.h"

#include <cstddef>
#include <cstdint>

namespace zeblo::engine {

struct DrawWindow {
  uint8_t first = 0, last = 0; // draw positions first .. last - 1, last at most 20
};

class DrawBitmaps {
public:
  static constexpr unsigned kNumbers = 128;
  static constexpr unsigned kMaxWindows = ZEBLO_MAX_SETS;
  static constexpr size_t kCapacityWords = 32 * 1024; // 256 KB

  // How many draws a chunk may hold with `windows` windows (a multiple of 64).
  static unsigned chunkDraws(unsigned windows);

  enum class Repeats { Count, Once };

  // Takes draws[0..count) with the given windows; count is at most chunkDraws(windows).
  void fill(const DrawRecord *draws, unsigned count, const DrawWindow *windows, unsigned windowCount,
            Repeats repeats);

  unsigned words() const { return words_; }
  const uint64_t *bits(unsigned window, unsigned number) const {
    return words_ ? bits_ + (size_t(window) * kNumbers + number) * words_ : nullptr;
  }
  const uint64_t *irregular() const { return irregular_; }

private:
  unsigned words_ = 0;
  uint64_t irregular_[kCapacityWords / kNumbers] = {}; // at most one word per 64 draws
  uint64_t bits_[kCapacityWords];                      // left unset until filled
};

// One ticket as (window, number, weight) terms: its hits on a draw are the sum of the weights
// of the terms whose window holds the number (as often as it holds it).
class BitSlicedTicket {
public:
  static constexpr unsigned kMaxTerms = ZEBLO_TICKET_PICKS;

  void clear() { terms_ = weights_ = 0; }
  // Adds the numbers of values[0..n), each weighted by how often it occurs there, for one
  // window. False when a value is 128 or more or the weights pass 17: the ticket must be
  // scored another way.
  bool add(unsigned window, const uint8_t *values, unsigned n);

  // Writes CompareResult{ticket, firstDraw + k, hits} for every draw k in [from, to) of the
  // chunk that starts with draw `chunkStart` (chunkDraws its records) whose hits reach
  // minimum, in draw order, from out on; returns how many.
  uint32_t scan(const DrawBitmaps &bitmaps, const DrawRecord *chunkDraws, const DrawWindow *windows,
                unsigned from, unsigned to, uint32_t minimum, uint32_t ticket, uint32_t firstDraw,
                CompareResult *out) const;

  // The ticket's hits on one draw record, counted position by position.
  uint32_t hitsOn(const DrawRecord &draw, const DrawWindow *windows) const;

private:
  struct Term {
    uint8_t window, number, weight;
  };

  Term term_[kMaxTerms] = {};
  unsigned terms_ = 0;
  unsigned weights_ = 0;
};

} // namespace zeblo::engine
