/*
 * Exercises the bucket, a store of picked numbers kept per cage of a lottery game, by building a
 * small game in memory, wrapping it in a GameView and passing that view with a BucketState to the
 * free functions under test. Single adds answer with a BucketAdd value, random runs with a count
 * and a full flag, and range refusals with an optional message. Random runs take their generator
 * as a function argument, so a fixed seed makes a run repeatable. Cages are indexed from 0 in the
 * calls but numbered from 1 in the rules and messages.
 */
#include "playbox/core/Bucket.h"
#include "engine/Lcg.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

// The program's generator seeded with seed.
std::function<unsigned()> lcg(uint32_t seed) {
  // The generator sits behind a shared pointer because std::function copies its target: copies of
  // the returned function then advance one common sequence instead of each restarting from the
  // seed.
  auto generator = std::make_shared<Lcg>();
  generator->seed(seed);
  return [generator] { return unsigned(generator->next()); };
}

// A set drops repeats, so its size equals the cage's count only when the held numbers are
// distinct; the random tests rely on this.
std::set<unsigned> numbersOf(const BucketCage &cage) { return {cage.numbers, cage.numbers + cage.count}; }

// None of low..high may be in the cage yet, or the add answers AlreadyThere. A failed ASSERT_EQ
// leaves this helper, not the calling test.
void addRange(BucketState &bucket, const GameView &game, unsigned cage, unsigned low, unsigned high) {
  for (unsigned n = low; n <= high; ++n)
    ASSERT_EQ(addToBucket(bucket, game, cage, n), BucketAdd::Appended);
}

TEST(Bucket, AddKeepsNumbersDistinctInRangeAndStopsAtTheRangeSize) {
  TestGame g = TestGame::lotto(6);
  GameView game(g.data());
  BucketState bucket;
  unsigned notices = 0;
  // A notice for cage 0 adds 1 and one for another cage adds 100, so a total of 1 proves exactly
  // one notice, for the right cage. The four refused adds below must therefore stay silent.
  bucket.changed = [&](unsigned cage) { notices += cage == 0 ? 1 : 100; };
  EXPECT_EQ(addToBucket(bucket, game, 0, 7), BucketAdd::Appended);
  EXPECT_EQ(addToBucket(bucket, game, 0, 7), BucketAdd::AlreadyThere);
  EXPECT_EQ(addToBucket(bucket, game, 0, 0), BucketAdd::OutOfRange);
  EXPECT_EQ(addToBucket(bucket, game, 0, 50), BucketAdd::OutOfRange);
  EXPECT_EQ(addToBucket(bucket, game, 1, 7), BucketAdd::OutOfRange); // the game has no cage 2
  EXPECT_EQ(bucket.cages[0].count, 1);
  EXPECT_EQ(notices, 1u);
  // The cage already holds 7, yet filling ends at 49 numbers and not 50, with 1 first and 49 last.
  ASSERT_TRUE(fillBucketCage(bucket, game, 0));
  EXPECT_EQ(bucket.cages[0].count, 49);
  EXPECT_EQ(bucket.cages[0].numbers[0], 1);
  EXPECT_EQ(bucket.cages[0].numbers[48], 49);
  // Full takes precedence over AlreadyThere: 7 is held, but the cage has no room left.
  EXPECT_EQ(addToBucket(bucket, game, 0, 7), BucketAdd::Full);
  // Numbers are padded to two characters and followed by a space, so the first four take 12
  // characters.
  EXPECT_EQ(bucketCageText(bucket.cages[0]).substr(0, 12), " 1  2  3  4 ");
}

TEST(Bucket, RulesThatCannotBeHeldAreRefused) {
  TestGame g({SetRule{1, 5, 30, 20, 5, 5}, SetRule{2, 1, 1, 120, 1, 1}});
  GameView game(g.data());
  BucketState bucket;
  EXPECT_FALSE(fillBucketCage(bucket, game, 0));
  EXPECT_FALSE(fillBucketCage(bucket, game, 1));
  // 100 lies inside the rule's 1 to 120, but the whole cage is refused, not just the numbers above
  // 99.
  EXPECT_EQ(addToBucket(bucket, game, 1, 100), BucketAdd::OutOfRange);
  EXPECT_EQ(randomAddToBucket(bucket, game, 1, 10, false, lcg(5)).added, 0u);
  EXPECT_EQ(bucket.cages[0].count + bucket.cages[1].count, 0);
  // What the Bucket window says about each cage: the limit and the cage's own range.
  const std::pair<unsigned, const char *> refusals[] = {
      {0, "The set of cage 1 runs from 30 to 20: Low lies above High, so the bucket has no numbers for "
          "this cage."},
      {1, "The set of cage 2 runs from 1 to 120, but a bucket cage holds the numbers up to 99 only.\n\nThe "
          "bucket cannot be used for this cage."},
      {2, "Cage 3 has no set of its own, so the bucket has no numbers for it."},
  };
  for (const auto &[cage, text] : refusals) {
    std::optional<Message> refused = bucketRangeRefusal(game, cage);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, text);
    EXPECT_EQ(refused->title, "Bucket Modification!");
  }
  TestGame held({SetRule{1, 5, 0, 99, 5, 5}});
  EXPECT_FALSE(bucketRangeRefusal(GameView(held.data()), 0)); // 0..99: the whole cage
}

TEST(Bucket, ResetEmptiesEveryCageAndTheSettings) {
  TestGame g({SetRule{1, 5, 3, 40, 5, 5}, SetRule{2, 1, 1, 10, 1, 1}});
  GameView game(g.data());
  BucketState bucket;
  fillBucketCage(bucket, game, 0);
  fillBucketCage(bucket, game, 1);
  // The game has two cages, so this entry shows that a reset walks the whole array and not just
  // the cages in play.
  bucket.cages[5].count = 3; // left behind by an earlier game
  bucket.cageNumber = 2;
  bucket.randomCount = 4;
  bucket.inclusive = false;
  resetBucket(bucket, game);
  for (const BucketCage &cage : bucket.cages)
    EXPECT_EQ(cage.count, 0);
  EXPECT_EQ(bucket.cageNumber, 1u);
  // 3 is the Low of the first cage's range, 3 to 40.
  EXPECT_EQ(bucket.singleValue, 3u);
  EXPECT_EQ(bucket.randomCount, 10u);
  EXPECT_TRUE(bucket.inclusive);
}

TEST(Bucket, RandomAddWithoutInclusiveAddsExactlyTheNewNumbersAsked) {
  TestGame g = TestGame::lotto(6);
  GameView game(g.data());
  for (uint32_t seed : {1u, 42u, 99999u}) {
    BucketState bucket;
    RandomAddResult r = randomAddToBucket(bucket, game, 0, 10, false, lcg(seed));
    EXPECT_EQ(r.added, 10u);
    EXPECT_FALSE(r.full);
    EXPECT_EQ(numbersOf(bucket.cages[0]).size(), 10u);
  }
}

TEST(Bucket, RandomAddStopsWhenTheRangeHasNoNumberLeft) {
  TestGame g = TestGame::lotto(6);
  GameView game(g.data());
  // 1..45 held, ten asked: the four missing ones come and the run reports a full cage.
  for (bool inclusive : {false, true}) {
    BucketState bucket;
    addRange(bucket, game, 0, 1, 45);
    RandomAddResult r = randomAddToBucket(bucket, game, 0, 10, inclusive, lcg(7));
    // An inclusive run also counts draws of numbers already held, so how many of 46 to 49 it adds
    // depends on the seed and no figure is fixed for it.
    if (!inclusive) {
      EXPECT_EQ(r.added, 4u);
      EXPECT_TRUE(r.full);
      EXPECT_EQ(bucket.cages[0].count, 49);
    }
  }
  // A range of three numbers asked for ten new ones: the run ends at a full cage.
  TestGame small({SetRule{1, 1, 5, 7, 1, 1}});
  BucketState bucket;
  RandomAddResult r = randomAddToBucket(bucket, GameView(small.data()), 0, 10, false, lcg(3));
  EXPECT_EQ(r.added, 3u);
  EXPECT_TRUE(r.full);
}

TEST(Bucket, RandomAddWithInclusiveCountsNumbersHeldBeforeTheRun) {
  TestGame g = TestGame::lotto(6);
  GameView game(g.data());
  BucketState bucket;
  addRange(bucket, game, 0, 1, 40);
  RandomAddResult r = randomAddToBucket(bucket, game, 0, 5, true, lcg(12345));
  // Five numbers were drawn and counted; those already held added nothing.
  EXPECT_LE(r.added, 5u);
  EXPECT_EQ(bucket.cages[0].count, 40 + r.added);
  std::set<unsigned> held = numbersOf(bucket.cages[0]);
  EXPECT_EQ(held.size(), bucket.cages[0].count);
  // Across seeds some runs end after fewer than five new numbers.
  bool fewer = false;
  // With 40 of the 49 numbers held, a draw often hits a held one. Each seed needs a fresh bucket,
  // and the loop stops at the first run that shows the effect.
  for (uint32_t seed = 1; seed < 50 && !fewer; ++seed) {
    BucketState again;
    addRange(again, game, 0, 1, 40);
    fewer = randomAddToBucket(again, game, 0, 5, true, lcg(seed)).added < 5;
  }
  EXPECT_TRUE(fewer);
}

} // namespace
