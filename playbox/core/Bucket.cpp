#include "playbox/core/Bucket.h"

#include <algorithm>

namespace zeblo {

BucketAdd addToBucket(BucketState &bucket, const GameView &game, unsigned cageIndex, unsigned number) {
  if (!game.valid() || cageIndex >= ZEBLO_BUCKET_CAGES)
    return BucketAdd::OutOfRange;
  const unsigned s = game.governingSet(cageIndex + 1);
  if (s == 0 || s > game.setCount())
    return BucketAdd::OutOfRange;
  const SetRule &rule = game.set(s);
  if (rule.low > rule.high || number < rule.low || number > rule.high)
    return BucketAdd::OutOfRange;
  BucketCage &cage = bucket.cages[cageIndex];
  const unsigned count = std::min<unsigned>(cage.count, ZEBLO_BUCKET_NUMBERS);
  if (std::find(cage.numbers, cage.numbers + count, uint8_t(number)) != cage.numbers + count)
    return BucketAdd::AlreadyThere;
  const unsigned room = std::min<unsigned>(unsigned(rule.high) - rule.low + 1, ZEBLO_BUCKET_NUMBERS);
  if (count >= room)
    return BucketAdd::Full;
  cage.numbers[count] = uint8_t(number);
  cage.count = uint8_t(count + 1);
  if (bucket.changed)
    bucket.changed(cageIndex);
  return BucketAdd::Appended;
}

void resetBucket(BucketState &bucket, const GameView &game) {
  bucket.cages = {};
  bucket.cageNumber = 1;
  bucket.singleValue = game.valid() && game.setCount() > 0 ? game.set(1).low : 0;
  bucket.randomCount = 10;
  bucket.inclusive = true;
}

} // namespace zeblo
