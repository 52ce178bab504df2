/*
 * Checks the back-test, which compares tickets with the draws of a game and sets the result
 * against random ticket sets, and the walk-forward part, which builds tickets for a draw from
 * earlier draws. Games and tickets come from seeded generators, so every run sees the same data.
 * The helpers build a game, turn tickets into the image the back-test reads, and unwrap its
 * result. The walk-forward tests also change or cut the game to show that later draws have no
 * influence.
 */
#include "playbox/core/BackTest.h"
#include "statistics/core/WalkForward.h"
#include "tests/engine/LiteralEngine.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

const TicketComparison kCompare = &literal::ticketCompare;

// A lotto of 6 of 20 (hits come often) with `draws` draws drawn by a seeded generator.
TestGame seededLotto(unsigned draws, uint64_t seed) {
  TestGame game = TestGame::lotto(6, 20);
  GameView view(game.data());
  SeededDraw random(seed);
  const CagePools pools = fullRangePools(view);
  for (unsigned d = 0; d < draws; ++d) {
    // The view is taken anew in each pass because addDraw has changed the game since the last one.
    // The pools stay valid, as they hold the full number range and do not depend on the draws.
    TicketRecord drawn = drawTicket(GameView(game.data()), 6, pools, random);
    game.addDraw(
        {drawn.picks[0], drawn.picks[1], drawn.picks[2], drawn.picks[3], drawn.picks[4], drawn.picks[5]});
  }
  return game;
}

TicketImage imageOf(const std::vector<TicketRecord> &tickets) { return comparisonImage(tickets); }

// The vector has one entry per ticket, giving how many numbers that ticket holds, here six for
// each.
std::vector<TicketRecord> seededTickets(const TestGame &game, unsigned count, uint64_t seed) {
  GameView view(game.data());
  SeededDraw random(seed);
  return drawTicketSet(view, std::vector<uint8_t>(count, 6), fullRangePools(view), random);
}

// A refused run is recorded as a test failure and gives an empty result, so a test should check
// the number of tiers before it reads one by index.
BackTestResult backTest(const TestGame &game, const TicketImage &tickets, BackTestRequest request) {
  Outcome<BackTestResult> result = runBackTest(GameView(game.data()), tickets, request, kCompare);
  EXPECT_TRUE(result.ok()) << (result.message ? result.message->text : "");
  return result.ok() ? *result.value : BackTestResult{};
}

} // namespace

TEST(BackTest, RandomTicketsStandWithinWhatChanceGives) {
  // Draws, tickets and random sets use the different seeds 11, 99 and 7. Twenty tickets against
  // 300 draws make the 6000 pairs expected below.
  TestGame game = seededLotto(300, 11);
  BackTestResult result = backTest(game, imageOf(seededTickets(game, 20, 99)), {1, 300, Plain, 200, 7, 3});
  EXPECT_EQ(result.tickets, 20u);
  EXPECT_EQ(result.draws, 300u);
  EXPECT_EQ(result.pairs, 6000u);
  EXPECT_EQ(result.verdict, "within what chance gives");
  EXPECT_GE(result.wins.observed, result.wins.bandLow);
  EXPECT_LE(result.wins.observed, result.wins.bandHigh);
  // The random sets and the exact odds agree: what chance gives on average lies in the band of
  // every tier that chance reaches at least once on average.
  ASSERT_EQ(result.tiers.size(), 7u);
  double expected = 0;
  for (const TierFigures &tier : result.tiers) {
    SCOPED_TRACE(tier.hits);
    expected += tier.figure.expected;
    // Six hits are expected 6000 / 38760, about 0.15 times, so most random sets have none and the
    // band need not contain that average. Rare tiers like this are left out.
    if (tier.figure.expected >= 1.0) {
      EXPECT_GE(tier.figure.expected, tier.figure.bandLow);
      EXPECT_LE(tier.figure.expected, tier.figure.bandHigh);
    }
  }
  // Each pair of ticket and draw falls into exactly one tier from 0 to 6 hits, so the expected
  // counts add up to all 6000 pairs.
  EXPECT_NEAR(expected, 6000.0, 1e-6);
  EXPECT_NEAR(result.tiers[6].probability, 1.0 / 38760.0, 1e-15); // C(20, 6)
}

TEST(BackTest, TicketsThatKnowTheDrawsStandAboveChance) {
  TestGame game = seededLotto(40, 5);
  GameView view(game.data());
  std::vector<TicketRecord> knowing;
  // Tickets 1 to 20 copy draws 1 to 20, and the request below covers just those draws. Each ticket
  // therefore has six hits at least once, which gives 20 or more in the top tier.
  for (unsigned d = 0; d < 20; ++d) {
    TicketRecord ticket{};
    ticket.count = 6;
    std::copy(view.draw(d).drawnNumbers, view.draw(d).drawnNumbers + 6, ticket.picks);
    knowing.push_back(ticket);
  }
  BackTestResult result = backTest(game, imageOf(knowing), {1, 20, Plain, 100, 3, 3});
  EXPECT_EQ(result.verdict,
            "better than every random ticket set: look at how many ways were tried before this one");
  EXPECT_GE(result.tiers.back().figure.observed, 20.0);
  // One random set has 20 x 20 = 400 pairs and expects about 0.01 tickets with six hits, so the
  // band for this seed stays at 0.
  EXPECT_EQ(result.tiers.back().figure.bandHigh, 0.0);
  EXPECT_EQ(result.tiers.back().figure.percentile, 100.0);
}

TEST(BackTest, TheSameSeedGivesTheSameFiguresAndTheProgressCanCancel) {
  TestGame game = seededLotto(100, 2);
  TicketImage tickets = imageOf(seededTickets(game, 10, 8));
  BackTestResult first = backTest(game, tickets, {1, 100, Plain, 50, 42, 3});
  BackTestResult again = backTest(game, tickets, {1, 100, Plain, 50, 42, 3});
  ASSERT_EQ(first.tiers.size(), again.tiers.size());
  for (size_t i = 0; i < first.tiers.size(); ++i) {
    // The figures are compared exactly, without a tolerance, because equal seeds must repeat the
    // same random sets.
    EXPECT_EQ(first.tiers[i].figure.percentile, again.tiers[i].figure.percentile);
    EXPECT_EQ(first.tiers[i].figure.bandLow, again.tiers[i].figure.bandLow);
    EXPECT_EQ(first.tiers[i].figure.bandHigh, again.tiers[i].figure.bandHigh);
  }
  std::vector<std::pair<unsigned, unsigned>> calls;
  Outcome<BackTestResult> cancelled = runBackTest(GameView(game.data()), tickets, {1, 100, Plain, 50, 42, 3},
                                                  kCompare, [&](unsigned done, unsigned all) {
                                                    calls.emplace_back(done, all);
                                                    // Returning false stops the run. The third call gets
                                                    // done = 3 and returns false, so no fourth call may
                                                    // follow.
                                                    return done < 3;
                                                  });
  EXPECT_FALSE(cancelled.ok());
  // A cancelled run has neither a value nor a message, which is how a caller tells it from a
  // refused one.
  EXPECT_FALSE(cancelled.message);
  EXPECT_EQ(calls, (std::vector<std::pair<unsigned, unsigned>>{{1, 50}, {2, 50}, {3, 50}}));
}

TEST(BackTest, MoneyInOutAndNetFollowThePrizeTable) {
  TestGame game = seededLotto(50, 4);
  PrizeTable prizes{2.0, {{3, 0, 5.0}, {4, 0, 50.0}, {5, 0, 1000.0}, {6, 0, 100000.0}}};
  BackTestRequest request{1, 50, Plain, 20, 1, 3};
  // The request holds only a pointer, so the prize table must live until the run has ended.
  request.prizes = &prizes;
  BackTestResult result = backTest(game, imageOf(seededTickets(game, 4, 6)), request);
  ASSERT_TRUE(result.money);
  // The payout is worked out again from the observed counts, so the test does not depend on which
  // tickets the seed gives. The stake is fixed: 4 tickets x 50 draws = 200 plays at 2.0, or 400.
  double out = 0;
  for (const TierFigures &tier : result.tiers)
    out += tier.figure.observed * prizes.prizeOf(tier.hits, 0);
  EXPECT_EQ(result.money->in, 200 * 2.0);
  EXPECT_EQ(result.money->out, out);
  EXPECT_EQ(result.money->net, out - 400.0);
}

TEST(BackTest, RequestsThatCannotRunAreRefused) {
  TestGame game = seededLotto(10, 1);
  TicketImage tickets = imageOf(seededTickets(game, 2, 1));
  struct Case {
    const char *name;
    TicketImage tickets;
    BackTestRequest request;
    const char *title;
  };
  // Each row breaks one condition for a game of ten draws and keeps the other values valid, so the
  // title shows which check refused it. Unlike a cancelled run, each must carry a message.
  const Case cases[] = {
      {"no tickets", imageOf({}), {1, 10, Plain, 10, 1, 3}, "No Tickets to Check"},
      {"end past the draws", tickets, {1, 11, Plain, 10, 1, 3}, "Back-test"},
      {"start after the end", tickets, {6, 5, Plain, 10, 1, 3}, "Back-test"},
      {"no random sets", tickets, {1, 10, Plain, 0, 1, 3}, "Back-test"},
      {"a mode the game is not checked by", tickets, {1, 10, AnyOrder, 10, 1, 3}, "Odds"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Outcome<BackTestResult> result = runBackTest(GameView(game.data()), c.tickets, c.request, kCompare);
    EXPECT_FALSE(result.ok());
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->title, c.title);
  }
}

TEST(WalkForward, TheGameBeforeADrawHoldsOnlyTheDrawsBeforeIt) {
  TestGame game = seededLotto(30, 9);
  GameView view(game.data());
  struct Case {
    unsigned draw, history, kept, first;
  };
  // The first kept draw, counted from 0, is draw - 1 - kept: for draw 30 with a history of 10 that
  // is 30 - 1 - 10 = 19. Draw 31 is one past the last, so tickets can also be built for a draw
  // still to come.
  const Case cases[] = {{1, 100, 0, 0}, {2, 100, 1, 0}, {30, 100, 29, 0}, {30, 10, 10, 19}, {31, 5, 5, 25}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.draw);
    std::vector<uint8_t> before = gameBefore(view, c.draw, c.history);
    GameView history(before.data());
    ASSERT_EQ(history.drawCount(), c.kept);
    // The shortened game must end with its last kept draw, with no bytes of later draws behind it.
    EXPECT_EQ(before.size(), history.usedLength());
    for (unsigned k = 0; k < c.kept; ++k)
      EXPECT_EQ(std::memcmp(&history.draw(k), &view.draw(c.first + k), sizeof(DrawRecord)), 0);
  }
}

// Whatever a draw and the draws after it hold, the tickets checked against it stay the same:
// nothing of it reaches them.
TEST(WalkForward, NoDrawsNumbersReachTheTicketsCheckedAgainstIt) {
  const TestGame game = seededLotto(60, 21);
  for (NumberChoice choice : {NumberChoice::Hottest, NumberChoice::Coldest, NumberChoice::Due})
    for (unsigned draw : {2u, 12u, 45u, 60u}) {
      SCOPED_TRACE(::testing::Message() << "choice " << int(choice) << ", draw " << draw);
      // The changes go into a copy, so the original game stays as the reference.
      TestGame changed = game;
      auto *bytes = reinterpret_cast<uint8_t *>(&changed.header());
      // Records count from 0, so draw 2 starts at k = 1 and leaves draw 1 as its only unchanged
      // history. The limit 60 must match the number of draws in the game above.
      for (unsigned k = draw - 1; k < 60; ++k) { // draw d and every later draw: the numbers 1 to 6
        auto *record =
            reinterpret_cast<DrawRecord *>(bytes + ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * k);
        for (uint8_t i = 0; i < 6; ++i)
          record->drawnNumbers[i] = uint8_t(i + 1);
      }
      StrategyRequest request;
      request.choice = choice;
      request.numbers = 8;
      request.tickets = 5;
      request.count = 6;
      request.history = 20;
      // Two generators with the same seed give both calls the same random choices, so a difference
      // in the tickets can come only from the changed draws.
      SeededDraw first(77), second(77);
      std::vector<TicketRecord> asDrawn = strategyTickets(GameView(game.data()), draw, request, first);
      std::vector<TicketRecord> asChanged = strategyTickets(GameView(changed.data()), draw, request, second);
      ASSERT_EQ(asDrawn.size(), 5u);
      ASSERT_EQ(asChanged.size(), 5u);
      for (size_t t = 0; t < 5; ++t)
        EXPECT_EQ(std::memcmp(&asDrawn[t], &asChanged[t], sizeof(TicketRecord)), 0) << "ticket " << t + 1;
    }
}

TEST(WalkForward, TheBucketHoldsTheChosenNumbersOfTheDrawsBefore) {
  // Draws 1 and 2 hold 1..6 and 1..3, 7..9: before draw 3 the hottest three are 1, 2, 3 and the
  // coldest (never drawn first) begin with 10.
  TestGame game = TestGame::lotto(6, 20);
  game.addDraw({1, 2, 3, 4, 5, 6});
  game.addDraw({1, 2, 3, 7, 8, 9});
  // This draw must not count. If it did, 10 and 11 would have been drawn once and the coldest
  // numbers would begin with 16.
  game.addDraw({10, 11, 12, 13, 14, 15});
  std::vector<uint8_t> before = gameBefore(GameView(game.data()), 3, 100);
  GameView history(before.data());
  // The order matters in this comparison: 1, 2 and 3 were each drawn twice, and the tie puts the
  // higher number first. Among the coldest, the tie puts the lower number first.
  EXPECT_EQ(strategyPools(history, NumberChoice::Hottest, 3), (CagePools{{3, 2, 1}}));
  EXPECT_EQ(strategyPools(history, NumberChoice::Coldest, 2), (CagePools{{10, 11}}));
}

TEST(WalkForward, AStrategyRunIsComparedWithRandomTicketsTheSameWay) {
  TestGame game = seededLotto(80, 13);
  StrategyRequest request;
  request.numbers = 10;
  request.tickets = 4;
  request.count = 6;
  request.history = 30;
  // Draw 31 is the first with the full history of 30 draws before it. Draws 31 to 80 are 50 draws,
  // and with 4 tickets for each they make 200 pairs.
  request.startDraw = 31;
  request.endDraw = 80;
  request.randomRuns = 40;
  Outcome<BackTestResult> result = runStrategyBackTest(GameView(game.data()), request, kCompare);
  ASSERT_TRUE(result.ok()) << (result.message ? result.message->text : "");
  EXPECT_EQ(result.value->pairs, 200u);
  EXPECT_EQ(result.value->randomSets, 40u);
  EXPECT_FALSE(result.value->verdict.empty());
  // Draw 1 has no earlier draws to build tickets from, so the run is refused.
  request.startDraw = 1;
  EXPECT_FALSE(runStrategyBackTest(GameView(game.data()), request, kCompare).ok());
  // The valid start is put back so that the next refusal can come only from the count of numbers.
  request.startDraw = 31;
  request.numbers = 5; // fewer than a ticket's six
  EXPECT_FALSE(runStrategyBackTest(GameView(game.data()), request, kCompare).ok());
}
