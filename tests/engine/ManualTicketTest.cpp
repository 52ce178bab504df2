/*
 * Checks how tickets typed in by hand are stored or refused by AppendManualTicket. Each test
 * builds a game, passes its numbers through append and looks at the return value, the ticket count
 * and the raw picks bytes. Where a refusal shows a message box, the answer is scripted beforehand
 * and the recorded box is checked afterwards. The last tests cover calls refused before anything
 * is written and the largest ticket that fits.
 */
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestGame.h"

using namespace zeblo::testing;

namespace {

class ManualTicket : public EngineTest {
protected:
  // numbers[0] is the caller's count byte, which the library does not read.
  int32_t append(const TestGame &game, std::vector<uint8_t> numbers, int32_t each, int32_t cages,
                 int32_t total = 1) {
    numbers.insert(numbers.begin(), 0xEE);
    return AppendManualTicket(nullptr, tickets.image(), game.game(), numbers.data(), total, each, cages);
  }
  TestTickets tickets;
};

TEST_F(ManualTicket, StoresTheNumbersOfACageAscending) {
  TestGame game = TestGame::lotto(6);
  EXPECT_EQ(append(game, {40, 3, 17, 22, 9, 31}, 6, 1), 1);
  ASSERT_EQ(tickets.count(), 1u);
  EXPECT_EQ(tickets.record(0).count, 6);
  EXPECT_EQ(tickets.picks(0), picksOf({3, 9, 17, 22, 31, 40}));
}

TEST_F(ManualTicket, SeparatesCagesAndAllowsARepeatAcrossThem) {
  TestGame game({SetRule{1, 5, 1, 39, 5, 5}, SetRule{2, 1, 1, 39, 1, 1}});
  // The 7 appears in both cages. It is no duplicate, because numbers need to differ only within
  // one cage.
  EXPECT_EQ(append(game, {7, 1, 30, 12, 19, 7}, 6, 2), 1);
  EXPECT_EQ(tickets.picks(0), picksOf({1, 7, 12, 19, 30, 0xFF, 7}));
  EXPECT_EQ(tickets.record(0).count, 6);
}

TEST_F(ManualTicket, KenoCageTakesTheCountNumbers) {
  TestGame game({SetRule{1, 20, 1, 80, 3, 10}});
  // The set draws 20 but at most 10 are played, so the cage takes the 8 numbers given by each.
  EXPECT_EQ(append(game, {80, 1, 44, 2, 3, 60, 7, 8}, 8, 1), 1);
  EXPECT_EQ(tickets.picks(0), picksOf({1, 2, 3, 7, 8, 44, 60, 80}));
}

TEST_F(ManualTicket, DuplicateNumberIsRefusedAndTheSlotCleared) {
  TestGame game = TestGame::lotto(6);
  tickets.record(0).picks[16] = 0x55; // stale bytes in the free slot
  answers = {ZEBLO_ANSWER_CANCEL};
  EXPECT_EQ(append(game, {12, 5, 33, 5, 40, 41}, 6, 1), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Duplicate number found.");
  EXPECT_EQ(boxes[0].title, "Ticket Error!");
  EXPECT_EQ(boxes[0].buttons, ZEBLO_BUTTONS_CANCEL);
  EXPECT_EQ(boxes[0].icon, ZEBLO_ICON_ERROR);
  EXPECT_EQ(tickets.count(), 0u);
  // The stale byte must be gone as well, so the whole slot is cleared and not just the numbers
  // written by this call.
  EXPECT_EQ(tickets.picks(0), picksOf({}));
  EXPECT_EQ(tickets.record(0).count, 0);
}

TEST_F(ManualTicket, SameNumbersInAnotherOrderAreRefused) {
  TestGame game = TestGame::lotto(6);
  ASSERT_EQ(append(game, {3, 9, 17, 22, 31, 40}, 6, 1), 1);
  answers = {ZEBLO_ANSWER_CANCEL};
  // The numbers are sorted before they are compared with the stored tickets, so reversed input
  // meets the first ticket again.
  EXPECT_EQ(append(game, {40, 31, 22, 17, 9, 3}, 6, 1), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Another ticket already has these numbers.");
  EXPECT_EQ(boxes[0].title, "Ticket Compare!");
  EXPECT_EQ(tickets.count(), 1u);
  EXPECT_EQ(tickets.picks(1), picksOf({}));
  EXPECT_EQ(tickets.record(1).count, 0);
}

TEST_F(ManualTicket, ADifferentCountMakesADifferentTicket) {
  TestGame game = TestGame::lotto(6);
  EXPECT_EQ(append(game, {3, 9, 17, 22, 31, 40}, 6, 1), 1);
  // The game draws 6, so the cage takes 6 numbers either way. The tickets differ only in their
  // count byte, and that is enough to keep both.
  EXPECT_EQ(append(game, {3, 9, 17, 22, 31, 40}, 7, 1), 1);
  EXPECT_EQ(tickets.count(), 2u);
}

TEST_F(ManualTicket, ASecondCopyInOneCallIsRefusedAfterTheFirstIsKept) {
  TestGame game = TestGame::lotto(6);
  answers = {ZEBLO_ANSWER_CANCEL};
  // A total of 2 stores the same numbers twice, and the second copy meets the first. The result is
  // 0 although one ticket was kept, so a 0 does not mean that nothing was added.
  EXPECT_EQ(append(game, {3, 9, 17, 22, 31, 40}, 6, 1, 2), 0);
  EXPECT_EQ(tickets.count(), 1u);
  EXPECT_EQ(tickets.picks(1), picksOf({}));
}

struct RefusedCall {
  const char *name;
  TestGame game;
  int32_t each, cages, total;
};

TEST_F(ManualTicket, CallsOutsideTheRulesAreRefusedWithoutWriting) {
  // The separator case has 9 + 8 = 17 numbers, which would fit alone, but the separator between
  // the cages makes 18 bytes.
  const RefusedCall calls[] = {
      {"no cages", TestGame::lotto(6), 6, 0, 1},
      {"seven cages", TestGame::lotto(6), 6, 7, 1},
      {"cage without a set", TestGame::lotto(6), 6, 2, 1},
      {"each above 17", TestGame({SetRule{1, 20, 1, 80, 3, 10}}), 18, 1, 1},
      {"negative each", TestGame::lotto(6), -1, 1, 1},
      {"numbers beyond picks", TestGame({SetRule{1, 20, 1, 80, 20, 20}}), 20, 1, 1},
      {"separators beyond picks", TestGame({SetRule{1, 9, 1, 80, 9, 9}, SetRule{2, 8, 1, 80, 8, 8}}), 17, 2,
       1},
      {"ticketCount would wrap", TestGame::lotto(6), 6, 1, 65536},
  };
  // All numbers differ, so no call can be refused for a duplicate number instead of the reason it
  // is listed for.
  std::vector<uint8_t> numbers(40, 1);
  for (size_t i = 0; i < numbers.size(); ++i)
    numbers[i] = uint8_t(i + 1);
  for (const RefusedCall &call : calls) {
    SCOPED_TRACE(call.name);
    TestTickets fresh;
    // Comparing the whole image shows that neither the count nor the free slot was touched.
    std::vector<uint8_t> before = fresh.bytes();
    EXPECT_EQ(AppendManualTicket(nullptr, fresh.image(), call.game.game(), numbers.data(), call.total,
                                 call.each, call.cages),
              0);
    EXPECT_EQ(fresh.bytes(), before);
  }
  // These refusals are silent: the caller learns of them from the 0 alone.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ManualTicket, SixteenBytesOfTwoCagesFit) {
  // 9 + 7 numbers and one separator use all 17 picks bytes.
  TestGame game({SetRule{1, 9, 1, 80, 9, 9}, SetRule{2, 7, 1, 80, 7, 7}});
  EXPECT_EQ(append(game, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7}, 16, 2), 1);
  EXPECT_EQ(tickets.picks(0), picksOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 0xFF, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
