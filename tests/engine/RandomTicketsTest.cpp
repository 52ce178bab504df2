/*
 * Exercises CreateRandomNumberTickets from number buckets through to the bytes left in a ticket
 * file image. A test fills one cage per drawn set, queues the message-box answers it expects to
 * need, makes the call, then inspects the return value, the recorded boxes and the ticket records.
 * Small buckets force duplicates or refusals on purpose, while larger ones check the layout of the
 * records. The last test sets the clock value by hand and compares whole images with a second,
 * step-by-step implementation.
 */
#include "tests/engine/EngineFixture.h"
#include "tests/engine/LiteralEngine.h"
#include "tests/engine/TestGame.h"

#include <algorithm>
#include <set>

using namespace zeblo::testing;

namespace {

// Compared as a whole string, so the line breaks and the space before Continue count too.
constexpr const char *kKeepTrying =
    "There may not be a sufficient quantity of numbers in the bucket to create the "
    "required number of tickets.\n\n Continue Trying?";

struct Bucket {
  BucketCage cage[ZEBLO_BUCKET_CAGES] = {};
  // Appends with both ends included: fill(0, 10, 15) adds six numbers. A second call for the same
  // cage adds behind the first, so a test that wants other numbers resets count beforehand.
  void fill(unsigned c, unsigned low, unsigned high) {
    for (unsigned n = low; n <= high; ++n)
      cage[c].numbers[cage[c].count++] = uint8_t(n);
  }
};

class RandomTickets : public EngineTest {
protected:
  // total is the number of tickets to add, not the count to end with. The result 1 means the call
  // was carried out, even if fewer tickets were made.
  int32_t create(const TestGame &game, int32_t total, int32_t each, int32_t cages) {
    return CreateRandomNumberTickets(nullptr, tickets.image(), game.game(), bucket.cage, total, each, cages);
  }
  TestTickets tickets{200};
  Bucket bucket;
};

TEST_F(RandomTickets, TheOnlyPossibleTicketIsMade) {
  TestGame game = TestGame::lotto(6);
  // Six numbers for six positions leave exactly one combination, whatever the order of drawing.
  bucket.fill(0, 10, 15);
  EXPECT_EQ(create(game, 1, 6, 1), 1);
  ASSERT_EQ(tickets.count(), 1u);
  EXPECT_EQ(tickets.record(0).count, 6);
  EXPECT_EQ(tickets.picks(0), picksOf({10, 11, 12, 13, 14, 15}));
}

TEST_F(RandomTickets, HundredDuplicatesBringTheQuestionAndNoKeepsWhatWasMade) {
  TestGame game = TestGame::lotto(6);
  bucket.fill(0, 10, 15);
  // The image starts zeroed, so without a planted byte the check of slot 1 could not tell a
  // cleared slot from an untouched one. Index 10 lies behind the six numbers a draw would
  // overwrite.
  tickets.record(1).picks[10] = 0x77; // stale bytes in the second slot
  answers = {ZEBLO_ANSWER_NO};
  EXPECT_EQ(create(game, 2, 6, 1), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kKeepTrying);
  EXPECT_EQ(boxes[0].title, "Ticket Compare!");
  EXPECT_EQ(boxes[0].buttons, ZEBLO_BUTTONS_YES_NO);
  EXPECT_EQ(boxes[0].icon, ZEBLO_ICON_INFORMATION);
  EXPECT_EQ(tickets.count(), 1u);
  EXPECT_EQ(tickets.picks(1), picksOf({}));
  EXPECT_EQ(tickets.record(1).count, 0);
}

TEST_F(RandomTickets, YesStartsTheCountAgain) {
  TestGame game = TestGame::lotto(6);
  bucket.fill(0, 10, 15);
  // Each Yes buys another round that must end in the same question, so two Yes and one No give
  // three boxes.
  answers = {ZEBLO_ANSWER_YES, ZEBLO_ANSWER_YES, ZEBLO_ANSWER_NO};
  EXPECT_EQ(create(game, 2, 6, 1), 1);
  EXPECT_EQ(boxes.size(), 3u);
  EXPECT_EQ(tickets.count(), 1u);
}

TEST_F(RandomTickets, WithoutAServiceTheQuestionIsAnsweredNo) {
  ZebloSetMessageBoxService(nullptr, nullptr);
  TestGame game = TestGame::lotto(6);
  bucket.fill(0, 10, 15);
  ::testing::internal::CaptureStderr();
  // Three tickets are asked for and one is possible; the missing service must end the call instead
  // of looping.
  EXPECT_EQ(create(game, 3, 6, 1), 1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Ticket Compare!"), std::string::npos);
  EXPECT_NE(err.find("Continue Trying?"), std::string::npos);
  EXPECT_EQ(tickets.count(), 1u);
}

TEST_F(RandomTickets, TwoCagesGiveSortedDistinctNumbersASeparatorAndOneNumber) {
  TestGame game({SetRule{1, 5, 1, 39, 5, 5}, SetRule{2, 1, 1, 39, 1, 1}});
  bucket.fill(0, 1, 39);
  bucket.fill(1, 1, 39);
  EXPECT_EQ(create(game, 50, 6, 2), 1);
  ASSERT_EQ(tickets.count(), 50u);
  std::set<std::vector<uint8_t>> seen;
  for (unsigned i = 0; i < 50; ++i) {
    std::vector<uint8_t> p = tickets.picks(i);
    // The separator is not counted: five numbers, 0xFF and one number fill seven bytes, but count
    // is 6.
    EXPECT_EQ(tickets.record(i).count, 6);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.begin() + 5));
    // Looking at neighbours is enough to find repeats because the five numbers are sorted.
    EXPECT_EQ(std::adjacent_find(p.begin(), p.begin() + 5), p.begin() + 5);
    EXPECT_EQ(p[5], 0xFF);
    EXPECT_TRUE(p[6] >= 1 && p[6] <= 39);
    EXPECT_TRUE(std::all_of(p.begin() + 7, p.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(seen.insert(p).second);
  }
}

TEST_F(RandomTickets, KenoCageHoldsEachNumbers) {
  TestGame game({SetRule{1, 20, 1, 80, 3, 10}});
  bucket.fill(0, 1, 80);
  // The set draws 20 numbers, but a ticket carries only the 7 asked for; a nonzero p[6] and a zero
  // p[7] pin that length.
  EXPECT_EQ(create(game, 20, 7, 1), 1);
  for (unsigned i = 0; i < 20; ++i) {
    std::vector<uint8_t> p = tickets.picks(i);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.begin() + 7));
    EXPECT_NE(p[6], 0);
    EXPECT_EQ(p[7], 0);
  }
}

TEST_F(RandomTickets, BucketsThatCannotFillACageAreRefusedInsteadOfRedrawingForever) {
  TestGame game = TestGame::lotto(6);
  bucket.fill(0, 1, 5); // five numbers for six positions
  // Kept to show at the end that none of the refused calls changed a byte.
  std::vector<uint8_t> before = tickets.bytes();
  EXPECT_EQ(create(game, 1, 6, 1), 0);
  bucket.cage[0].count = 0;
  EXPECT_EQ(create(game, 1, 6, 1), 0);
  bucket.fill(0, 7, 7); // six entries, five different numbers
  bucket.cage[0].count = 0;
  // By count alone this cage would do, 6 entries for 6 positions, so the refusal has to rest on
  // the different numbers.
  for (uint8_t n : {1, 2, 3, 4, 5, 5})
    bucket.cage[0].numbers[bucket.cage[0].count++] = n;
  EXPECT_EQ(create(game, 1, 6, 1), 0);
  bucket.cage[0].count = 101;
  EXPECT_EQ(create(game, 1, 6, 1), 0);
  EXPECT_EQ(tickets.bytes(), before);
}

TEST_F(RandomTickets, TheSameMillisecondsGiveTheSameTicketsAsTheRulesStepByStep) {
  struct Case {
    TestGame game;
    // existing tickets are made by a first call and total more by a second, so the third case ends
    // with 10 + 150 = 160.
    int each, cages, existing, total;
  };
  Case cases[] = {
      {TestGame::lotto(6), 6, 1, 0, 150},
      {TestGame({SetRule{1, 5, 1, 39, 5, 5}, SetRule{2, 1, 1, 20, 1, 1}}), 6, 2, 30, 120},
      {TestGame({SetRule{1, 20, 1, 80, 3, 10}}), 10, 1, 10, 150},
      {TestGame::digits(4), 4, 4, 0, 150},
  };
  for (uint32_t seed : {1u, 987654u, 4000000000u}) {
    for (Case &c : cases) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " cages " << c.cages);
      Bucket full;
      // Digit cages get only 0 to 5, which leaves 6 * 6 * 6 * 6 = 1296 tickets and makes
      // duplicates likely among 150.
      for (int k = 0; k < c.cages; ++k)
        full.fill(unsigned(k), c.cages == 4 ? 0 : 1, c.cages == 4 ? 5 : 40);
      TestTickets mine(400), literal(400);
      // A different clock value keeps the second batch from replaying the draws of the first.
      milliseconds = seed + 7; // the tickets already in the file
      ASSERT_EQ(CreateRandomNumberTickets(nullptr, mine.image(), c.game.game(), full.cage, c.existing, c.each,
                                          c.cages),
                1);
      zeblo::literal::createRandomTickets(literal.image(), c.game.game(), full.cage, c.existing, c.each,
                                          c.cages, seed + 7);
      milliseconds = seed;
      answers.assign(8, ZEBLO_ANSWER_NO);
      ASSERT_EQ(CreateRandomNumberTickets(nullptr, mine.image(), c.game.game(), full.cage, c.total, c.each,
                                          c.cages),
                1);
      answers.clear();
      zeblo::literal::createRandomTickets(literal.image(), c.game.game(), full.cage, c.total, c.each, c.cages,
                                          seed);
      // Covers the header and the unused slots too, not just the tickets made.
      EXPECT_EQ(mine.bytes(), literal.bytes());
    }
  }
}

} // namespace
