// The hot and cold rank of every number of a set while rankings grow draw by draw from fresh
// tables, as the position build needs them. Both rankings are kept current as each number is
// counted, without sorting and without a branch that depends on the draws: a counted number
// takes the hot rank just behind the numbers with more hits (how many have at least so many
// hits is kept per count), the ranks it passes move down by one; in the cold ranking it goes to
// the end and the ranks behind its old place move up by one. The ranks are bytes, updated a
// whole vector of numbers at a time. Reading a number's ranks is then a lookup.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/Rankings.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zeblo {

class GrowingRanks {
public:
  // The rankings before any draw: hot and cold in ascending order of the numbers.
  explicit GrowingRanks(const SetRule &set);

  // Follows a run of `length` draws, counting draws[from .. to) of it: after counting draw k,
  // when draw k + 1 is in the run, writes the hot and cold ranks (1 .. L, 0 for a number
  // outside the set) that the numbers at `pos` of draws[k + 1] have at that moment into the
  // numbers of the 24-byte records hotRecords[k] and coldRecords[k], at the same positions.
  // With countHits, every rank written is counted as a rank hit.
  void follow(const DrawRecord *draws, unsigned length, unsigned from, unsigned to, SetPositions pos,
              uint8_t *hotRecords, uint8_t *coldRecords, bool countHits = false);

  // The rankings over the draws counted so far (the first `span` draws of the run), as rankHot
  // and rankCold build them from marked tables, with the rank hits counted by follow; the cold
  // entries past L keep all but their rank hits.
  void storeTables(HotTable &hot, ColdTable &cold, unsigned span) const;

  static constexpr unsigned kLanes = 32;
  static constexpr unsigned kSlots = 128; // the table's entries, rounded up to whole vectors

  // The state the vector code works on; indexed by number - low.
  struct State {
    unsigned low = 0, count = 0, vectors = 0;
    std::array<uint32_t, kRankEntries> hits{};
    // The last draw of the run that held the number (-1: none yet) and the longest run without
    // it that has ended.
    std::array<int32_t, kRankEntries> lastSeen{};
    std::array<int32_t, kRankEntries> longestGap{};
    // How often each rank was written while hits were counted; rank 0 (nothing) included.
    std::array<uint32_t, kRankEntries + 1> hotHits{}, coldHits{};
    std::vector<uint32_t> atLeast; // at [h]: how many numbers have h hits or more
    // Ranks from 1; 0 in the slots past the set's numbers, which so never move.
    alignas(kLanes) std::array<uint8_t, kSlots> hotRank{};
    alignas(kLanes) std::array<uint8_t, kSlots> coldRank{};
  };

private:
  State state_;
};

} // namespace zeblo
