#include "statistics/core/GrowingRanks.h"

#include <algorithm>
#include <cstring>

namespace zeblo {

namespace {

// Ranks are at most 100, so they compare as signed bytes, which the vector units do directly.
typedef int8_t RankLanes __attribute__((vector_size(GrowingRanks::kLanes)));
static_assert(GrowingRanks::kSlots % GrowingRanks::kLanes == 0);
static_assert(GrowingRanks::kSlots >= kRankEntries && kRankEntries < 128);
constexpr unsigned kNumbersOffset = 4; // the numbers' place in a 24-byte record

// Counts one appearance of n; numbers outside the set are left alone.
inline __attribute__((always_inline)) void countNumber(GrowingRanks::State &s, unsigned n, int32_t draw) {
  const unsigned slot = n - s.low; // wraps for numbers below the set
  if (slot >= s.count)
    return;
  // The run of draws without the number that ends here (none for a second time in one draw).
  s.longestGap[slot] = std::max(s.longestGap[slot], draw - s.lastSeen[slot] - 1);
  s.lastSeen[slot] = draw;
  // Hot: ahead of a number stand the greater hits, and among equal hits the number that reached
  // them later, so the number counted now stands right behind those with more hits.
  const uint32_t hits = ++s.hits[slot];
  if (hits + 1 >= s.atLeast.size())
    s.atLeast.resize(std::max<size_t>(2 * s.atLeast.size(), hits + 2), 0);
  const auto hotTo = int8_t(s.atLeast[hits + 1] + 1);
  ++s.atLeast[hits];
  const auto hotFrom = RankLanes{} + int8_t(s.hotRank[slot]), hotNew = RankLanes{} + int8_t(hotTo);
  const RankLanes hotPassed = hotNew - 1;
  // Cold: the number goes to the end, the numbers behind its old place move up by one.
  const auto coldFrom = RankLanes{} + int8_t(s.coldRank[slot]), coldNew = RankLanes{} + int8_t(s.count);
  // A number's own lane is the one that holds its old rank (the slots past the set hold 0).
  // Every store is a whole vector, so that the next number's loads never wait for a byte store.
  // A comparison that holds gives a lane of all ones, minus one.
  for (unsigned v = 0; v < s.vectors; ++v) {
    RankLanes hot, cold;
    std::memcpy(&hot, s.hotRank.data() + v * GrowingRanks::kLanes, sizeof hot);
    std::memcpy(&cold, s.coldRank.data() + v * GrowingRanks::kLanes, sizeof cold);
    const RankLanes passedHot = (hot > hotPassed) & (hot < hotFrom);
    hot = hot == hotFrom ? hotNew : hot - passedHot;
    cold = cold == coldFrom ? coldNew : cold + (cold > coldFrom);
    std::memcpy(s.hotRank.data() + v * GrowingRanks::kLanes, &hot, sizeof hot);
    std::memcpy(s.coldRank.data() + v * GrowingRanks::kLanes, &cold, sizeof cold);
  }
}

// Built for AVX2 and for the baseline processor; the loader picks the one the processor runs.
__attribute__((target_clones("avx2", "default"))) void
followDraws(GrowingRanks::State &s, const DrawRecord *draws, unsigned length, unsigned from, unsigned to,
            SetPositions pos, uint8_t *hotRecords, uint8_t *coldRecords, bool countHits) {
  for (unsigned k = from; k < to; ++k) {
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p)
      countNumber(s, draws[k].drawnNumbers[p], int32_t(k));
    if (k + 1 >= length)
      break;
    const uint8_t *next = draws[k + 1].drawnNumbers;
    uint8_t *hot = hotRecords + size_t(k) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset;
    uint8_t *cold = coldRecords + size_t(k) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset;
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
      const unsigned slot = unsigned(next[p]) - s.low;
      const bool inSet = slot < s.count;
      hot[p] = inSet ? s.hotRank[slot] : 0;
      cold[p] = inSet ? s.coldRank[slot] : 0;
    }
    if (countHits)
      for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
        ++s.hotHits[hot[p]];
        ++s.coldHits[cold[p]];
      }
  }
}

} // namespace

GrowingRanks::GrowingRanks(const SetRule &set) {
  state_.low = set.low;
  state_.count = setNumberCount(set);
  state_.vectors = (state_.count + kLanes - 1) / kLanes;
  state_.atLeast.assign(1024, 0);
  state_.atLeast[0] = state_.count;
  state_.lastSeen.fill(-1);
  for (unsigned slot = 0; slot < state_.count; ++slot)
    state_.hotRank[slot] = state_.coldRank[slot] = uint8_t(slot + 1);
}

void GrowingRanks::follow(const DrawRecord *draws, unsigned length, unsigned from, unsigned to,
                          SetPositions pos, uint8_t *hotRecords, uint8_t *coldRecords, bool countHits) {
  pos.first = std::min<unsigned>(pos.first, ZEBLO_MAX_PICKS);
  pos.count = std::min<unsigned>(pos.count, ZEBLO_MAX_PICKS - pos.first);
  followDraws(state_, draws, length, from, std::min(to, length), pos, hotRecords, coldRecords, countHits);
}

void GrowingRanks::storeTables(HotTable &hot, ColdTable &cold, unsigned span) const {
  const State &s = state_;
  for (unsigned i = 0; i < kRankEntries; ++i)
    hot.entries[i] = {uint8_t(s.low + i), 0, 0};
  cold.counts.fill(0);
  for (unsigned slot = 0; slot < s.count; ++slot) {
    const auto number = uint8_t(s.low + slot);
    const uint32_t hits = s.hits[slot];
    hot.entries[s.hotRank[slot] - 1u] = {number, hits, 0};
    cold.counts[number] = hits;
    ColdEntry &e = cold.entries[s.coldRank[slot] - 1u];
    e.number = number;
    e.lastGap = span - uint32_t(s.lastSeen[slot] + 1);
    e.maxGap = std::max(uint32_t(s.longestGap[slot]), e.lastGap);
    e.averageGap = hits > 0 ? span / (hits + (e.lastGap > 0 ? 1 : 0)) : 0;
  }
  for (unsigned r = 1; r <= kRankEntries; ++r) {
    hot.entries[r - 1].rankHits = s.hotHits[r];
    cold.entries[r - 1].rankHits = s.coldHits[r];
  }
}

} // namespace zeblo
