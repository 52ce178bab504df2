// The Bucket: one pool of candidate numbers per cage, from which random tickets are drawn. It
// outlives its window; the Bucket window, the number cycle window and the Ticket Builder share
// one BucketState owned by the program.
#pragma once

#include "base/Message.h"
#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zeblo {

enum class BucketAdd { AlreadyThere = 0, Appended = 1, Full = 2, OutOfRange = 3 };

// Program state that outlives the Bucket window: the six cages and the window's settings.
struct BucketState {
  std::array<BucketCage, ZEBLO_BUCKET_CAGES> cages{};
  std::uint32_t cageNumber = 1;                    // bucketCageNumber
  std::uint32_t singleValue = 0;                   // bucketSingleValue
  std::uint32_t randomCount = 10;                  // bucketRandomCount
  bool inclusive = true;                           // bucketInclusive
  bool shown = false;                              // window shown
  std::function<void(unsigned cageIndex)> changed; // set by the Bucket window while it exists
};

// The number range of a cage (0-based index): that of the set at the cage's own position.
struct CageRange {
  unsigned low = 0, high = 0;
  // Whether the range can be held by a cage: low <= high <= 99.
  bool valid = false;
  unsigned size() const { return valid ? high - low + 1 : 0; }
  bool contains(unsigned n) const { return valid && n >= low && n <= high; }
};
CageRange bucketCageRange(const GameView &game, unsigned cageIndex);
// Why the Bucket cannot take numbers for a cage whose range it cannot hold (no set of its own,
// low above high, or high above 99), naming the cage, its range and the limit; nothing for a
// range it holds. Fill, Single Add and Random Add refuse with it before they change anything.
std::optional<Message> bucketRangeRefusal(const GameView &game, unsigned cageIndex);

// Appends number to cage cageIndex (0-based) unless it is there, the cage is full, or the number
// lies outside the range of the cage's set (refused: OutOfRange). Calls `changed` on Appended.
BucketAdd addToBucket(BucketState &bucket, const GameView &game, unsigned cageIndex, unsigned number);
// Empties all six cages and resets the window settings (cage 1, low of set 1, 10, Inclusive set).
void resetBucket(BucketState &bucket, const GameView &game);

// Empty: the cage holds no numbers any more.
void emptyBucketCage(BucketState &bucket, unsigned cageIndex);
// Fill: every number of the cage's range in ascending order; false (nothing changed) when the
// range cannot be held.
bool fillBucketCage(BucketState &bucket, const GameView &game, unsigned cageIndex);

struct RandomAddResult {
  unsigned added = 0; // numbers appended
  bool full = false;  // the run ended because no number of the range was missing
};
// Random Add of `wanted` numbers, each `random()` (the program's rand(), 0 to 32767) modulo the
// size of the cage's range. With inclusive set, numbers already in the cage before the run
// count when drawn again; otherwise only new numbers count.
// The run ends at `wanted` counted numbers or as soon as every number of the range is in the
// cage, so it always ends.
RandomAddResult randomAddToBucket(BucketState &bucket, const GameView &game, unsigned cageIndex,
                                  unsigned wanted, bool inclusive, const std::function<unsigned()> &random);

// The numbers of a cage as the Bucket window shows them: "%2u " each, in the order held.
std::string bucketCageText(const BucketCage &cage);

} // namespace zeblo
