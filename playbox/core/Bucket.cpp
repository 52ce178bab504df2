/*
 * Keeps the pools of candidate numbers, one per cage, and makes the changes to them. A cage index
 * leads to the range of the set at the same position, and adding and filling are refused when that
 * range cannot be held. Single and random adds share one append path, which keeps out duplicates
 * and foreign numbers, while a fill clears the cage and writes the range directly. Each change is
 * finished before the changed callback, if one is set, gets the cage index.
 */
#include "playbox/core/Bucket.h"

#include "base/FormattedText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zeblo {

namespace {

constexpr unsigned kHighestNumber = 99;

// Looks at the first count places only; a cleared place past them holds 0, which must not pass for
// a held number 0.
bool holds(const BucketCage &cage, unsigned number) {
  return std::find(cage.numbers, cage.numbers + cage.count, uint8_t(number)) != cage.numbers + cage.count;
}

// How many numbers of the range the cage still lacks.
unsigned missingNumbers(const BucketCage &cage, const CageRange &range) {
  unsigned held = 0;
  // With an invalid range the loop does not run and size() is 0, so the result is 0 and the
  // subtraction cannot wrap.
  for (unsigned n = range.low; range.valid && n <= range.high; ++n)
    held += holds(cage, n) ? 1 : 0;
  return range.size() - held;
}

void notify(BucketState &bucket, unsigned cageIndex) {
  if (bucket.changed)
    bucket.changed(cageIndex);
}

} // namespace

CageRange bucketCageRange(const GameView &game, unsigned cageIndex) {
  CageRange range;
  // These tests come before game.set, which counts sets from 1 while cages count from 0 here:
  // index 0 reads set 1.
  if (!game.valid() || cageIndex >= ZEBLO_BUCKET_CAGES || cageIndex >= game.setCount())
    return range;
  const SetRule &rule = game.set(cageIndex + 1);
  // Low and high are filled in even when the range turns out invalid, because bucketRangeRefusal
  // quotes them.
  range.low = rule.low;
  range.high = rule.high;
  range.valid = rule.low <= rule.high && rule.high <= kHighestNumber;
  return range;
}

std::optional<Message> bucketRangeRefusal(const GameView &game, unsigned cageIndex) {
  const CageRange range = bucketCageRange(game, cageIndex);
  if (range.valid)
    return std::nullopt;
  const unsigned cage = cageIndex + 1;
  std::string text;
  // The missing set is handled first, since it leaves low and high at 0 and the later texts would
  // quote a range that no set has.
  if (!game.valid() || cageIndex >= ZEBLO_BUCKET_CAGES || cageIndex >= game.setCount())
    text = formatText("Cage %u has no set of its own, so the bucket has no numbers for it.", cage);
  else if (range.low > range.high)
    text = formatText("The set of cage %u runs from %u to %u: Low lies above High, so the bucket has no "
                      "numbers for this cage.",
                      cage, range.low, range.high);
  else
    text = formatText("The set of cage %u runs from %u to %u, but a bucket cage holds the numbers up to "
                      "%u only.\n\nThe bucket cannot be used for this cage.",
                      cage, range.low, range.high, kHighestNumber);
  return Message{text, "Bucket Modification!", MessageIcon::Error, MessageButtons::Ok};
}

BucketAdd addToBucket(BucketState &bucket, const GameView &game, unsigned cageIndex, unsigned number) {
  CageRange range = bucketCageRange(game, cageIndex);
  // An invalid range contains nothing, so this also stops a cage index that is too large before it
  // reaches the array.
  if (!range.contains(number))
    return BucketAdd::OutOfRange;
  BucketCage &cage = bucket.cages[cageIndex];
  // Tested before the duplicate check, so a full cage answers Full even for a number it holds:
  // with range 1 to 5 and all five held, adding 3 gives Full.
  if (cage.count >= range.size() || cage.count >= ZEBLO_BUCKET_NUMBERS)
    return BucketAdd::Full;
  if (holds(cage, number))
    return BucketAdd::AlreadyThere;
  cage.numbers[cage.count++] = uint8_t(number);
  notify(bucket, cageIndex);
  return BucketAdd::Appended;
}

void resetBucket(BucketState &bucket, const GameView &game) {
  // Clears the cages alone; the state also holds a std::function, which must not be overwritten
  // byte by byte and has to survive the reset for the calls below.
  std::memset(bucket.cages.data(), 0, sizeof(BucketCage) * bucket.cages.size());
  bucket.cageNumber = 1;
  bucket.singleValue = game.valid() && game.setCount() > 0 ? game.set(1).low : 0;
  bucket.randomCount = 10;
  bucket.inclusive = true;
  bucket.shown = false;
  // Runs after all fields are set, so a listener called for the first cage already sees the final
  // settings.
  for (unsigned c = 0; c < ZEBLO_BUCKET_CAGES; ++c)
    notify(bucket, c);
}

void emptyBucketCage(BucketState &bucket, unsigned cageIndex) {
  if (cageIndex >= ZEBLO_BUCKET_CAGES)
    return;
  std::memset(&bucket.cages[cageIndex], 0, sizeof(BucketCage));
  notify(bucket, cageIndex);
}

bool fillBucketCage(BucketState &bucket, const GameView &game, unsigned cageIndex) {
  CageRange range = bucketCageRange(game, cageIndex);
  if (!range.valid)
    return false;
  BucketCage &cage = bucket.cages[cageIndex];
  // Clearing first avoids duplicates of numbers already held and gives ascending order whatever
  // the cage had before.
  std::memset(&cage, 0, sizeof cage);
  for (unsigned n = range.low; n <= range.high; ++n)
    cage.numbers[cage.count++] = uint8_t(n);
  notify(bucket, cageIndex);
  return true;
}

RandomAddResult randomAddToBucket(BucketState &bucket, const GameView &game, unsigned cageIndex,
                                  unsigned wanted, bool inclusive, const std::function<unsigned()> &random) {
  RandomAddResult result;
  CageRange range = bucketCageRange(game, cageIndex);
  if (!range.valid)
    return result;
  // A reference, so the loop sees what addToBucket appends; `before` marks where the numbers held
  // at the start end.
  const BucketCage &cage = bucket.cages[cageIndex];
  const unsigned before = cage.count;
  unsigned counted = 0;
  while (counted < wanted) {
    // Tested on each pass, because repeated draws may count nothing and a complete cage would
    // otherwise keep the loop going forever.
    if (missingNumbers(cage, range) == 0) {
      result.full = true;
      break;
    }
    unsigned v = range.low + random() % range.size();
    BucketAdd added = addToBucket(bucket, game, cageIndex, v);
    if (added == BucketAdd::Full) {
      result.full = true;
      break;
    }
    // Example with 3 and 7 held, three wanted and inclusive set: draws 3, 9, 9, 7 count 3, append
    // and count 9, skip the second 9 as new in this run, and count 7, so added is 1. A number held
    // before the run counts each time it is drawn.
    if (added == BucketAdd::Appended) {
      ++result.added;
      ++counted;
    } else if (added == BucketAdd::AlreadyThere && inclusive &&
               std::find(cage.numbers, cage.numbers + before, uint8_t(v)) != cage.numbers + before) {
      ++counted; // a number held before the run is part of the random selection
    }
  }
  return result;
}

std::string bucketCageText(const BucketCage &cage) {
  std::string text;
  char field[8];
  // Numbers 5 and 12 give " 5 12 ", with a blank after the last one too.
  for (unsigned k = 0; k < cage.count && k < ZEBLO_BUCKET_NUMBERS; ++k) {
    std::snprintf(field, sizeof field, "%2u ", unsigned(cage.numbers[k]));
    text += field;
  }
  return text;
}

} // namespace zeblo
