// The Bucket's cages: a number goes into the cage of its set only when it lies in that set's
// range, once, and never beyond the set's count of numbers.
#include "playbox/core/Bucket.h"
#include "StatTestGames.h"

#include <gtest/gtest.h>

using namespace zeblo;

TEST(Bucket, AddsOnlyNumbersOfTheCagesSetOnce) {
  // Set 1: 1..5 in cage 1; set 2: 10..12 in cage 2.
  std::vector<uint8_t> image = stattest::makeGame({{1, 2, 1, 5}, {2, 1, 10, 12}}, {{1, 2, 10}});
  GameView game(image.data());
  BucketState bucket;
  std::vector<unsigned> changed;
  bucket.changed = [&](unsigned cage) { changed.push_back(cage); };

  struct Case {
    unsigned cage, number;
    BucketAdd result;
  } cases[] = {
      {0, 3, BucketAdd::Appended},   {0, 3, BucketAdd::AlreadyThere}, {0, 11, BucketAdd::OutOfRange},
      {0, 0, BucketAdd::OutOfRange}, {1, 11, BucketAdd::Appended},    {1, 3, BucketAdd::OutOfRange},
      {2, 1, BucketAdd::OutOfRange}, {6, 1, BucketAdd::OutOfRange},   {1, 10, BucketAdd::Appended},
      {1, 12, BucketAdd::Appended},  {1, 13, BucketAdd::OutOfRange},
  };
  for (const Case &c : cases)
    EXPECT_EQ(addToBucket(bucket, game, c.cage, c.number), c.result) << c.cage << " " << c.number;
  EXPECT_EQ(bucket.cages[0].count, 1);
  EXPECT_EQ(bucket.cages[1].count, 3);
  EXPECT_EQ(changed, (std::vector<unsigned>{0, 1, 1, 1}));

  // A cage holding every number of its set is full.
  for (unsigned n = 1; n <= 5; ++n)
    addToBucket(bucket, game, 0, n);
  EXPECT_EQ(bucket.cages[0].count, 5);
  bucket.cages[1].count = 3;
  EXPECT_EQ(addToBucket(bucket, game, 1, 10), BucketAdd::AlreadyThere);

  resetBucket(bucket, game);
  for (const BucketCage &cage : bucket.cages)
    EXPECT_EQ(cage.count, 0);
  EXPECT_EQ(bucket.cageNumber, 1u);
  EXPECT_EQ(bucket.singleValue, 1u);
  EXPECT_EQ(bucket.randomCount, 10u);
  EXPECT_TRUE(bucket.inclusive);
}

TEST(Bucket, AFullCageTakesNothingMore) {
  std::vector<uint8_t> image = stattest::makeGame({{1, 1, 1, 3}}, {{1}});
  GameView game(image.data());
  BucketState bucket;
  for (unsigned n : {1u, 2u, 3u})
    EXPECT_EQ(addToBucket(bucket, game, 0, n), BucketAdd::Appended);
  // A cage whose count says more than its set holds (a stale cage) takes nothing either.
  bucket.cages[0].count = 3;
  bucket.cages[0].numbers[2] = 9;
  EXPECT_EQ(addToBucket(bucket, game, 0, 3), BucketAdd::Full);
}
