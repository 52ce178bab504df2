// The Bucket: the six cages of candidate numbers from which tickets are made, and the settings
// of its window. Program state that outlives the Bucket window.
#pragma once

#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zeblo {

enum class BucketAdd { AlreadyThere = 0, Appended = 1, Full = 2, OutOfRange = 3 };

struct BucketState {
  std::array<BucketCage, ZEBLO_BUCKET_CAGES> cages{};
  std::uint32_t cageNumber = 1;                    // bucketCageNumber
  std::uint32_t singleValue = 0;                   // bucketSingleValue
  std::uint32_t randomCount = 10;                  // bucketRandomCount
  bool inclusive = true;                           // bucketInclusive
  bool shown = false;                              // window shown
  std::function<void(unsigned cageIndex)> changed; // set by the Bucket window while it exists
};

// Appends number to cage cageIndex (0-based) unless it is there, the cage is full (it holds
// every number of its set), or the number lies outside the range of the cage's set (refused:
// OutOfRange). Calls `changed` on Appended.
BucketAdd addToBucket(BucketState &bucket, const GameView &game, unsigned cageIndex, unsigned number);
// Empties all six cages and resets the window settings (cage 1, low of set 1, 10, Inclusive set).
void resetBucket(BucketState &bucket, const GameView &game);

} // namespace zeblo
