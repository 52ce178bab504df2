/*
 * Tests the rules behind making, editing and checking tickets, using small games built from
 * SetRule entries. The game decides how many numbers each cage puts on a ticket, and from that
 * follow the bucket check, the refusals and the selector's fields. Further tests edit the records
 * inside a ticket image, where freed records must be zero, and cover the kinds of game and draw
 * spans used for finding winners. The last test follows the help line, whose pointer changes with
 * its text.
 */
#include "playbox/core/Bucket.h"
#include "playbox/core/Flyover.h"
#include "playbox/core/TicketEdits.h"
#include "playbox/core/TicketPlan.h"
#include "playbox/core/TicketSelector.h"
#include "playbox/core/WinnersCircleState.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

// The values of a SetRule are the cage, how many numbers are drawn, the lowest and highest number,
// and the fewest and most that may be played: here 5 of 1 to 59 and 1 of 1 to 35.
TestGame powerball() { return TestGame({SetRule{1, 5, 1, 59, 5, 5}, SetRule{2, 1, 1, 35, 1, 1}}); }
TestGame keno() { return TestGame({SetRule{1, 20, 1, 80, 1, 10}}); }

TEST(TicketPlan, EachRangeQuantitiesAndTheRecordLimit) {
  TestGame lotto({SetRule{1, 6, 1, 49, 1, 6}});
  EXPECT_EQ(eachRange(GameView(lotto.data())).min, 1u);
  EXPECT_EQ(eachRange(GameView(lotto.data())).max, 6u);
  // This cage draws 6 and allows at most 6, so it holds 6 even when 3 are asked for. The keno cage
  // draws 20 but allows at most 10, so there the requested 7 counts.
  EXPECT_EQ(cageQuantity(GameView(lotto.data()), 1, 3), 6u); // a lotto cage is always full
  EXPECT_EQ(cageQuantity(GameView(keno().data()), 1, 7), 7u);
  TestGame bonus({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 0, 0}});
  EXPECT_EQ(eachRange(GameView(bonus.data())).max, 6u); // the alternate adds nothing
  EXPECT_FALSE(ticketRecordRefusal(GameView(powerball().data())));
  EXPECT_FALSE(ticketRecordRefusal(GameView(keno().data())));
  TestGame twenty({SetRule{1, 20, 1, 80, 20, 20}});
  EXPECT_TRUE(ticketRecordRefusal(GameView(twenty.data())));
  // Six cages of three numbers: 18 numbers and 5 separators.
  TestGame six({SetRule{1, 3, 1, 9, 3, 3}, SetRule{2, 3, 1, 9, 3, 3}, SetRule{3, 3, 1, 9, 3, 3},
                SetRule{4, 3, 1, 9, 3, 3}, SetRule{5, 3, 1, 9, 3, 3}, SetRule{6, 3, 1, 9, 3, 3}});
  EXPECT_TRUE(ticketRecordRefusal(GameView(six.data())));
}

TEST(TicketPlan, InsufficientBucketCases) {
  struct Case {
    TestGame game;
    std::array<uint8_t, 2> held;
    // The ticket size asked for. It can differ from what the cages really hold, and the bucket
    // must cover the latter.
    unsigned each;
    bool refused;
  };
  const Case cases[] = {
      {TestGame::lotto(6), {5, 0}, 6, true},
      {TestGame::lotto(6), {6, 0}, 6, false},
      {TestGame({SetRule{1, 6, 1, 49, 1, 6}}), {4, 0}, 3, true}, // every ticket holds 6
      {powerball(), {59, 0}, 6, true},                           // cage 2 empty
      {powerball(), {5, 1}, 6, false},
      {keno(), {7, 0}, 7, false},
      {keno(), {6, 0}, 7, true},
  };
  for (const Case &c : cases) {
    // Cages beyond the first two keep a count of zero, which does not matter since none of these
    // games uses them.
    std::array<BucketCage, ZEBLO_BUCKET_CAGES> cages{};
    cages[0].count = c.held[0];
    cages[1].count = c.held[1];
    EXPECT_EQ(bucketInsufficient(GameView(c.game.data()), cages, c.each), c.refused);
  }
}

// The cages' quantities must add up to the ticket's count: well-formed games keep every count
// they can make; counts the cages cannot make are refused with the cage that fixes the sum.
TEST(TicketPlan, QuantitiesThatDoNotAddUpAreRefusedNamingTheCage) {
  struct Case {
    const char *name;
    TestGame game;
    unsigned each;
    const char *refusal; // nullptr: made
  };
  // In "two cages played above drawn" the cages hold 5 + 1 = 6 whatever is asked, so 15 is refused
  // and 6 suggested. Where cage 1 takes the whole count, cage 2 always adds one more, 5 + 1 = 6,
  // so no size would fit and none is suggested. In the last case the 5 drawn lie outside the 6 to
  // 8 allowed, so again there is no suggestion.
  const Case cases[] = {
      {"lotto", TestGame::lotto(6), 6, nullptr},
      {"powerball", powerball(), 6, nullptr},
      {"keno of 7", keno(), 7, nullptr},
      {"keno of 1", keno(), 1, nullptr},
      {"pick 3", TestGame::digits(3), 3, nullptr},
      {"main set with an alternate", TestGame({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 0, 0}}), 6,
       nullptr},
      {"two cages played as drawn", TestGame({SetRule{1, 5, 1, 59, 5, 10}, SetRule{2, 1, 1, 39, 1, 5}}), 6,
       nullptr},
      {"two cages played above drawn", TestGame({SetRule{1, 5, 1, 59, 5, 10}, SetRule{2, 1, 1, 39, 1, 5}}),
       15,
       "Tickets of 15 numbers cannot be made: cage 1 always holds the 5 numbers its set draws, so the cages "
       "together hold 6.\n\nMake tickets of 6 numbers."},
      {"second cage played above drawn", TestGame({SetRule{1, 5, 1, 69, 5, 5}, SetRule{2, 1, 1, 26, 1, 3}}),
       8,
       "Tickets of 8 numbers cannot be made: cage 2 always holds the 1 number its set draws, so the cages "
       "together hold 6.\n\nMake tickets of 6 numbers."},
      {"lotto played below drawn", TestGame({SetRule{1, 6, 1, 49, 1, 6}}), 3,
       "Tickets of 3 numbers cannot be made: cage 1 always holds the 6 numbers its set draws.\n\nMake "
       "tickets of 6 numbers."},
      {"a cage that takes the whole count", TestGame({SetRule{1, 8, 1, 40, 2, 4}, SetRule{2, 1, 1, 9, 1, 1}}),
       5,
       "Tickets of 5 numbers cannot be made: cage 1 takes all 5 numbers of a ticket, so the cages together "
       "hold 6."},
      {"drawn below every count played", TestGame({SetRule{1, 5, 1, 49, 6, 8}}), 6,
       "Tickets of 6 numbers cannot be made: cage 1 always holds the 5 numbers its set draws."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Message> refused = eachTicketRefusal(GameView(c.game.data()), c.each);
    ASSERT_EQ(refused.has_value(), c.refusal != nullptr);
    if (refused) {
      EXPECT_EQ(refused->text, c.refusal);
      EXPECT_EQ(refused->title, "Ticket Numbers Do Not Add Up");
      EXPECT_EQ(refused->icon, MessageIcon::Error);
    }
  }
  TestGame two({SetRule{1, 5, 1, 59, 5, 10}, SetRule{2, 1, 1, 39, 1, 5}});
  // The quantities are returned even when they miss the requested count; addUp tells whether sum
  // and count agree.
  const CageQuantities q = cageQuantities(GameView(two.data()), 15);
  EXPECT_EQ(q.cages, 2u);
  EXPECT_EQ(q.quantity[0], 5u);
  EXPECT_EQ(q.quantity[1], 1u);
  EXPECT_EQ(q.sum, 6u);
  EXPECT_FALSE(q.addUp());
}

TEST(TicketPlan, TicketListLimitOf63700) {
  TestGame g = TestGame::lotto(6);
  GameView game(g.data());
  TicketImage image = newTicketImage(game, "LOTTO.ZEB");
  // At 44 bytes for each ticket of six, 1500 tickets need 66000 and pass the limit, while 1400
  // need 61600 and stay below it. An empty list still has a size, 7 x 6 + 40 = 82.
  EXPECT_EQ(ticketListSizeAfter(image, game, 6, 1500), 66000u);
  EXPECT_EQ(ticketListSizeAfter(image, game, 6, 1400), 61600u);
  EXPECT_EQ(ticketListSizeAfter(image, game, 0, 0), 7u * 6 + 40);
}

TEST(TicketSelector, FieldsAndSizeOfTheGames) {
  TestGame six = TestGame::lotto(6);
  EXPECT_EQ(pickFieldCount(GameView(six.data())), 6u);
  EXPECT_EQ(selectorSize(6).width, 443);
  EXPECT_EQ(selectorSize(6).height, 178);
  TestGame pick3 = TestGame::digits(3);
  EXPECT_EQ(pickFieldCount(GameView(pick3.data())), 3u);
  EXPECT_EQ(selectorSize(3).width, 321);
  EXPECT_EQ(selectorSize(3).height, 132);
  TestGame pb = powerball();
  // Fields follow the cages in order: indexes 0 to 4 belong to cage 1 and index 5 to cage 2, each
  // with the number range of its own cage.
  std::vector<NumberField> fields = numberFields(GameView(pb.data()));
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[4].high, 59u);
  EXPECT_EQ(fields[5].cage, 2u);
  EXPECT_EQ(fields[5].high, 35u);
  // Fifteen numbers are too many for the selector, while the ten of keno() still fit.
  TestGame bigKeno({SetRule{1, 20, 1, 80, 1, 15}});
  EXPECT_TRUE(selectorRefusal(GameView(bigKeno.data())));
  EXPECT_FALSE(selectorRefusal(GameView(keno().data())));
}

TEST(TicketSelector, NumbersOfATicketAndTheEngineArray) {
  // The 0xFF separates the cages and is not part of the count of 6, so it must not show up as a
  // field. A ticket with fewer numbers than fields is filled up with zeros.
  TicketRecord ticket{6, {5, 12, 23, 34, 45, 0xFF, 7}};
  EXPECT_EQ(ticketFieldNumbers(ticket, 2, 6), (std::vector<unsigned>{5, 12, 23, 34, 45, 7}));
  TicketRecord kenoTicket{3, {4, 9, 70}};
  EXPECT_EQ(ticketFieldNumbers(kenoTicket, 1, 5), (std::vector<unsigned>{4, 9, 70, 0, 0}));

  TestGame pb = powerball();
  // The engine array starts with the count, then holds the numbers without a separator and ends
  // with 0. The 7 may appear twice because the two belong to different cages.
  auto numbers = manualTicketNumbers(GameView(pb.data()), 6, {7, 1, 30, 12, 19, 7});
  ASSERT_TRUE(numbers);
  EXPECT_EQ((*numbers)[0], 6);
  EXPECT_EQ((*numbers)[6], 7);
  EXPECT_EQ((*numbers)[7], 0);
  // A keno ticket of 3 takes the first three fields only.
  TestGame k = keno();
  auto kenoNumbers = manualTicketNumbers(GameView(k.data()), 3, {4, 9, 70, 11, 12, 13, 14, 15, 16, 17});
  ASSERT_TRUE(kenoNumbers);
  EXPECT_EQ((*kenoNumbers)[3], 70);
  EXPECT_EQ((*kenoNumbers)[4], 0);
  // Two cages whose first draws more than it is played: the count no longer matches the fields.
  TestGame odd({SetRule{1, 8, 1, 40, 2, 4}, SetRule{2, 1, 1, 9, 1, 1}});
  // Cage 1 takes all 5 numbers and cage 2 needs one more, so 6 fields would be used for a count of
  // 5.
  EXPECT_FALSE(manualTicketNumbers(GameView(odd.data()), 5, {1, 2, 3, 4, 5}));
}

TEST(TicketEdits, RemoveAlterAndClearLeaveFreedRecordsZero) {
  TestGame g = TestGame::lotto(6);
  TicketImage image = newTicketImage(GameView(g.data()), "LOTTO.ZEB");
  // The address is worked out anew on each call, so it stays right if an edit moves the image's
  // storage. The index starts at 0, while removeTicket and moveLastTicketTo count tickets from 1.
  auto record = [&](unsigned i) { return reinterpret_cast<TicketRecord *>(image.data() + 576)[i]; };
  for (uint8_t t = 1; t <= 3; ++t) {
    // The first number equals the ticket's position, which lets the checks below tell which ticket
    // ended up in which record.
    reinterpret_cast<TicketRecord *>(image.data() + 576)[t - 1] = TicketRecord{6, {t, 10, 20, 30, 40, 49}};
    ticketHeader(image).ticketCount = t;
  }
  // Ticket 3 moves down into record 1, and the record it leaves is cleared, count and picks alike.
  ASSERT_TRUE(removeTicket(image, 2));
  EXPECT_EQ(ticketCount(image), 2u);
  EXPECT_EQ(record(0).picks[0], 1);
  EXPECT_EQ(record(1).picks[0], 3);
  EXPECT_EQ(record(2).count, 0);
  EXPECT_EQ(record(2).picks[5], 0);
  EXPECT_FALSE(removeTicket(image, 3));
  // The last ticket, the one starting with 3, replaces ticket 1, so the list gets one shorter.
  ASSERT_TRUE(moveLastTicketTo(image, 1));
  EXPECT_EQ(ticketCount(image), 1u);
  EXPECT_EQ(record(0).picks[0], 3);
  EXPECT_EQ(record(1).count, 0);
  clearTickets(image);
  EXPECT_EQ(ticketCount(image), 0u);
  EXPECT_EQ(record(0).count, 0);
}

TEST(WinnersCircle, KindsHitsAndTheDrawRange) {
  TestGame pick3 = TestGame::digits(3), pick4 = TestGame::digits(4), lotto = TestGame::lotto(6);
  // The second set uses cage 1 again, which makes it an alternate; a set with a cage of its own
  // leaves the game ordinary.
  TestGame bonus({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 0, 0}});
  TestGame single({SetRule{1, 1, 1, 40, 1, 1}});
  EXPECT_EQ(winnersGameKind(GameView(pick3.data())), WinnersGameKind::DigitsOfThree);
  EXPECT_EQ(winnersGameKind(GameView(pick4.data())), WinnersGameKind::DigitsOfFour);
  EXPECT_EQ(winnersGameKind(GameView(bonus.data())), WinnersGameKind::Alternates);
  EXPECT_EQ(winnersGameKind(GameView(powerball().data())), WinnersGameKind::Ordinary);
  EXPECT_EQ(hitsRange(GameView(pick3.data())).min, 3u);
  EXPECT_EQ(hitsRange(GameView(pick3.data())).max, 3u);
  EXPECT_EQ(hitsRange(GameView(lotto.data())).min, 2u);
  EXPECT_EQ(hitsRange(GameView(lotto.data())).max, 6u);
  EXPECT_EQ(hitsRange(GameView(single.data())).min, 1u); // min(2, hitsMax)
  // A start after the end is pulled back to the end, so 9 to 5 becomes 5 to 5. Values outside 1 to
  // 100 go to the nearest limit.
  DrawSpan span = clampDrawSpan(9, 5, 100);
  EXPECT_EQ(span.start, 5u);
  EXPECT_EQ(span.end, 5u);
  span = clampDrawSpan(0, 400, 100);
  EXPECT_EQ(span.start, 1u);
  EXPECT_EQ(span.end, 100u);
}

} // namespace

namespace {

TEST(Flyover, TextsFollowTheStatesAndThePointerAlternatesOncePerChange) {
  FlyoverContext c;
  EXPECT_EQ(flyoverText(338, c), "Open an Existing Ticket File");
  EXPECT_EQ(flyoverText(231, c), "Random Total INCLUDES Numbers in the Bucket Cage");
  c.inclusiveSet = false;
  EXPECT_EQ(flyoverText(231, c), "Random Total EXCLUDES Numbers in the Bucket Cage");
  // In this mode button 800 gets the text about removing a ticket, so the text depends on the
  // context as well as on the button.
  c.selectorMode = 337;
  EXPECT_EQ(flyoverText(800, c), "Remove the Selected Ticket");
  EXPECT_EQ(flyoverText(380, c), ""); // the spin buttons have none
  FlyoverLine line;
  // There are two pointers. Each new text switches to the other one, so the second change returns
  // to the first.
  int first = line.pointerId();
  EXPECT_TRUE(line.show("a"));
  EXPECT_FALSE(line.show("a")); // the same button twice: one switch only
  EXPECT_NE(line.pointerId(), first);
  EXPECT_TRUE(line.show("b"));
  EXPECT_EQ(line.pointerId(), first);
  // Clearing the line counts as a change and returns true, but the pointer is not switched.
  EXPECT_TRUE(line.show(""));
  EXPECT_EQ(line.pointerId(), first);
}

} // namespace
