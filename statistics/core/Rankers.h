// Working state behind the cold ranking: the order kept as stamps of last appearance, so that a
// ranking grows by one draw in time proportional to the numbers drawn.
#pragma once

#include "statistics/core/Rankings.h"

#include <array>
#include <cstdint>

namespace zeblo {

class ColdRanker {
public:
  ColdRanker(const SetRule &set, const ColdTable &table);
  void beginDraw() { ++drawsSeen_; }
  void add(unsigned n);
  // Writes order, gaps and (for numbers drawn) averageGap over `span` draws.
  void store(ColdTable &table, uint32_t span) const;

private:
  unsigned low_, high_, count_;
  uint32_t drawsSeen_ = 0;
  uint32_t clock_ = 0;
  // Indexed by number - low.
  std::array<uint32_t, kRankEntries> stamp_{};
  std::array<uint32_t, kRankEntries> maxGap_{};
  std::array<uint32_t, kRankEntries> gapBefore_{}; // lastGap at the draw in seenAt_
  std::array<uint32_t, kRankEntries> seenAt_{};
  std::array<uint32_t, 256> counts_{};

  uint32_t lastGap(unsigned slot) const { return gapBefore_[slot] + (drawsSeen_ - seenAt_[slot]); }
};

} // namespace zeblo
