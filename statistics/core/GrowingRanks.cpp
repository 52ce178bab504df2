#include "statistics/core/GrowingRanks.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zeblo {

namespace {

constexpr int64_t kHitUnit = int64_t(1) << 32;

typedef int64_t HotLanes __attribute__((vector_size(32)));
typedef int32_t ColdLanes __attribute__((vector_size(32)));
constexpr unsigned kHotLanes = sizeof(HotLanes) / sizeof(int64_t);
constexpr unsigned kColdLanes = sizeof(ColdLanes) / sizeof(int32_t);
static_assert(GrowingRanks::kSlots % kHotLanes == 0 && GrowingRanks::kSlots % kColdLanes == 0);
static_assert(GrowingRanks::kSlots >= kRankEntries);

// For each number slot of slots[0 .. count): one plus how many of the first `used` keys are
// greater (hot) and how many stamps are smaller (cold). Built for AVX2 and for the baseline
// processor; the loader picks the one the processor runs.
__attribute__((target_clones("avx2", "default"))) void countAhead(const int64_t *hotKeys,
                                                                  const int32_t *coldStamps, unsigned used,
                                                                  const uint8_t *slots, unsigned count,
                                                                  uint8_t *hot, uint8_t *cold) {
  const unsigned hotVectors = (used + kHotLanes - 1) / kHotLanes;
  const unsigned coldVectors = (used + kColdLanes - 1) / kColdLanes;
  for (unsigned i = 0; i < count; ++i) {
    const unsigned slot = slots[i];
    if (slot >= used) {
      hot[i] = cold[i] = 0;
      continue;
    }
    HotLanes aheadHot = {};
    const HotLanes key = HotLanes{} + hotKeys[slot];
    for (unsigned v = 0; v < hotVectors; ++v) {
      HotLanes k;
      std::memcpy(&k, hotKeys + v * kHotLanes, sizeof k);
      aheadHot -= k > key;
    }
    ColdLanes aheadCold = {};
    const ColdLanes stamp = ColdLanes{} + coldStamps[slot];
    for (unsigned v = 0; v < coldVectors; ++v) {
      ColdLanes s;
      std::memcpy(&s, coldStamps + v * kColdLanes, sizeof s);
      aheadCold -= s < stamp;
    }
    int64_t h = 1;
    for (unsigned l = 0; l < kHotLanes; ++l)
      h += aheadHot[l];
    int32_t c = 1;
    for (unsigned l = 0; l < kColdLanes; ++l)
      c += aheadCold[l];
    hot[i] = uint8_t(h);
    cold[i] = uint8_t(c);
  }
}

} // namespace

GrowingRanks::GrowingRanks(const SetRule &set) : low_(set.low), count_(setNumberCount(set)) {
  // The fresh hot table lists the numbers ascending with no hits: an earlier place counts as
  // reached later. The fresh cold table lists them ascending too.
  coldStamp_.fill(std::numeric_limits<int32_t>::max());
  for (unsigned slot = 0; slot < count_; ++slot) {
    hotKey_[slot] = kRankEntries - slot;
    coldStamp_[slot] = int32_t(slot);
  }
  clock_ = kRankEntries;
}

void GrowingRanks::add(unsigned n) {
  const unsigned slot = n - low_; // wraps for numbers below the set
  if (slot >= count_)
    return;
  ++clock_;
  hotKey_[slot] = (hotKey_[slot] & ~(kHitUnit - 1)) + kHitUnit + clock_;
  coldStamp_[slot] = int32_t(clock_);
}

void GrowingRanks::ranksOf(const uint8_t *numbers, unsigned count, uint8_t *hot, uint8_t *cold) const {
  std::array<uint8_t, ZEBLO_MAX_PICKS> slots{};
  count = std::min<unsigned>(count, ZEBLO_MAX_PICKS);
  for (unsigned i = 0; i < count; ++i)
    slots[i] = numbers[i] >= low_ && numbers[i] - low_ < count_ ? uint8_t(numbers[i] - low_) : uint8_t(0xFF);
  countAhead(hotKey_.data(), coldStamp_.data(), count_, slots.data(), count, hot, cold);
}

} // namespace zeblo
