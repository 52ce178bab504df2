// Working state behind the rankings: the hot order kept with each number's rank, the cold order
// kept as stamps of last appearance, so that a ranking grows by one draw in time proportional to
// the numbers drawn and a rank is looked up without scanning the table.
#pragma once

#include "statistics/core/Rankings.h"

#include <array>
#include <cstdint>

namespace zeblo {

class HotRanker {
public:
  HotRanker(const SetRule &set, const HotTable &table);
  void add(unsigned n);
  // Rank 1 .. L of a number of the set, 0 for any other number.
  unsigned rank(unsigned n) const;

private:
  unsigned low_, high_, count_;
  std::array<uint8_t, kRankEntries> numbers_{};
  std::array<uint32_t, kRankEntries> hits_{};
  std::array<uint8_t, 256> rankOf_{}; // 1-based place in the table, 0 when not in it
};

class ColdRanker {
public:
  // With keepRanks the rank of every number is kept up to date draw by draw (for rank()),
  // which costs a pass over the set's numbers per draw.
  ColdRanker(const SetRule &set, const ColdTable &table, bool keepRanks = false);
  void beginDraw() {
    settle();
    ++drawsSeen_;
  }
  void add(unsigned n);
  // Rank 1 .. L of a number of the set, 0 for any other number; only with keepRanks.
  unsigned rank(unsigned n);
  // Writes order, gaps and (for numbers drawn) averageGap over `span` draws.
  void store(ColdTable &table, uint32_t span) const;

private:
  unsigned low_, high_, count_;
  uint32_t drawsSeen_ = 0;
  uint32_t clock_ = 0;
  // Indexed by number - low; padded to the full table so that rank() counts a fixed length.
  std::array<uint32_t, kRankEntries> stamp_{};
  std::array<uint32_t, kRankEntries> maxGap_{};
  std::array<uint32_t, kRankEntries> gapBefore_{}; // lastGap at the draw in seenAt_
  std::array<uint32_t, kRankEntries> seenAt_{};
  std::array<uint32_t, 256> counts_{};
  // keepRanks: the rank of every slot, and the slots moved to the end since it was settled.
  bool keepRanks_ = false;
  std::array<uint8_t, kRankEntries> rank_{};
  std::array<uint8_t, ZEBLO_MAX_PICKS> moved_{};
  unsigned movedCount_ = 0;

  void settle();
  uint32_t lastGap(unsigned slot) const { return gapBefore_[slot] + (drawsSeen_ - seenAt_[slot]); }
};

} // namespace zeblo
