#include "playbox/core/HitOdds.h"
#include "playbox/core/ExpectedReturn.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

TicketRecord ticketOf(uint8_t count, std::initializer_list<uint8_t> picks) {
  TicketRecord ticket{};
  ticket.count = count;
  std::copy(picks.begin(), picks.end(), ticket.picks);
  return ticket;
}

TierOdds oddsOf(const TestGame &game, CompareMode mode, const TicketRecord &ticket) {
  GameView view(game.data());
  Outcome<OddsRules> rules = oddsRules(view, mode);
  EXPECT_TRUE(rules.ok()) << (rules.message ? rules.message->text : "");
  return rules.ok() ? ticketOdds(view, *rules.value, ticket) : TierOdds{};
}

} // namespace

// The figures a player finds in any table of lotto odds, worked out by hand from C(49, 6).
TEST(HitOdds, SixOfFortyNineMatchesTheHandComputedTable) {
  struct Case {
    unsigned hits;
    double ways; // of 13,983,816
    const char *oneIn;
  };
  const Case cases[] = {
      {3, 20.0 * 12341, "1 in 56.66"},
      {4, 15.0 * 903, "1 in 1,032.4"},
      {5, 6.0 * 43, "1 in 54,200.8"},
      {6, 1.0, "1 in 13,983,816"},
  };
  TierOdds odds = oddsOf(TestGame::lotto(6), Plain, ticketOf(6, {3, 9, 17, 22, 31, 40}));
  ASSERT_EQ(odds.maxHits(), 6u);
  ASSERT_EQ(odds.maxBonus(), 0u);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hits);
    EXPECT_NEAR(odds.at(c.hits, 0), c.ways / 13983816.0, 1e-15);
    EXPECT_EQ(oneInText(odds.at(c.hits, 0)), c.oneIn);
  }
  double sum = 0;
  for (unsigned h = 0; h <= 6; ++h)
    sum += odds.at(h, 0);
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(HitOdds, OtherKindsOfGameMatchHandComputedValues) {
  struct Case {
    const char *name;
    TestGame game;
    CompareMode mode;
    TicketRecord ticket;
    unsigned hits, bonus;
    double probability;
  };
  const Case cases[] = {
      // Keno: 10 numbers played, 20 of 80 drawn; all ten: C(20,10) / C(80,10).
      {"keno ten of ten", TestGame({SetRule{1, 20, 1, 80, 1, 10}}), Plain,
       ticketOf(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 10, 0, 184756.0 / 1646492110120.0},
      // Keno with four played: none of them among the 20: C(60,4) / C(80,4).
      {"keno none of four", TestGame({SetRule{1, 20, 1, 80, 1, 10}}), Plain, ticketOf(4, {1, 2, 3, 4}), 0, 0,
       487635.0 / 1581580.0},
      // The alternate of the same cage: five main numbers and the alternate, C(6,5) C(1,1) / C(49,6).
      {"alternate five plus the alternate",
       TestGame({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 1, 1}}), Alternate,
       ticketOf(6, {1, 2, 3, 4, 5, 6}), 5, 1, 6.0 / 13983816.0},
      // Plain ignores the alternate: three main numbers, as 6 of 49.
      {"alternate game checked plain", TestGame({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 1, 1}}),
       Plain, ticketOf(6, {1, 2, 3, 4, 5, 6}), 3, 0, 246820.0 / 13983816.0},
      // A bonus cage: five of 69 and the one of 26: 1 / (C(69,5) x 26).
      {"bonus cage jackpot", TestGame({SetRule{1, 5, 1, 69, 5, 5}, SetRule{2, 1, 1, 26, 1, 1}}), Plain,
       ticketOf(6, {1, 2, 3, 4, 5, 0xFF, 7}), 5, 1, 1.0 / (11238513.0 * 26.0)},
      // Pick 3 straight: two digits in place, 3 x 0.1^2 x 0.9.
      {"pick 3 straight two", TestGame::digits(3), Straight, ticketOf(3, {1, 0xFF, 2, 0xFF, 3}), 2, 0, 0.027},
      // Any order, three different digits: all three drawn, 3! / 1000.
      {"pick 3 any order all", TestGame::digits(3), AnyOrder, ticketOf(3, {1, 0xFF, 2, 0xFF, 3}), 3, 0,
       0.006},
      // Any order with a repeated digit scores the digit once: both 1 and 2 drawn,
      // 1 - 2 x 0.9^3 + 0.8^3.
      {"pick 3 any order repeated digit", TestGame::digits(3), AnyOrder, ticketOf(3, {1, 0xFF, 1, 0xFF, 2}),
       2, 0, 0.054},
      // Front and back pairs look at two digits only.
      {"pick 4 front pair", TestGame::digits(4), FrontPair, ticketOf(4, {4, 0xFF, 5, 0xFF, 6, 0xFF, 7}), 2, 0,
       0.01},
      {"pick 4 back pair none", TestGame::digits(4), BackPair, ticketOf(4, {4, 0xFF, 5, 0xFF, 6, 0xFF, 7}), 0,
       0, 0.81},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TierOdds odds = oddsOf(c.game, c.mode, c.ticket);
    EXPECT_NEAR(odds.at(c.hits, c.bonus), c.probability, c.probability * 1e-12);
  }
}

TEST(HitOdds, GamesWhoseCheckIsNotWorkedOutAreRefused) {
  struct Case {
    const char *name;
    TestGame game;
    CompareMode mode;
  };
  const Case cases[] = {
      {"digit game checked plain", TestGame::digits(3), Plain},
      {"lotto checked straight", TestGame::lotto(6), Straight},
      {"alternate from another range", TestGame({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 20, 1, 1}}),
       Alternate},
      {"two numbers from the second cage", TestGame({SetRule{1, 5, 1, 50, 5, 5}, SetRule{2, 2, 1, 12, 2, 2}}),
       Plain},
      {"a set drawing more than its range", TestGame({SetRule{1, 12, 1, 10, 12, 12}}), Plain},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Outcome<OddsRules> rules = oddsRules(GameView(c.game.data()), c.mode);
    EXPECT_FALSE(rules.ok());
    ASSERT_TRUE(rules.message);
    EXPECT_EQ(rules.message->title, "Odds");
  }
}

TEST(HitOdds, ExpectedReturnIsEveryPrizeTimesItsChance) {
  PrizeTable prizes{2.0, {{3, 0, 10.0}, {4, 0, 100.0}, {6, 0, 1000000.0}}};
  TierOdds odds = oddsOf(TestGame::lotto(6), Plain, ticketOf(6, {1, 2, 3, 4, 5, 6}));
  ExpectedReturn expected = expectedReturn(prizes, odds);
  double hand = (10.0 * 246820 + 100.0 * 13545 + 1000000.0) / 13983816.0;
  EXPECT_NEAR(expected.perTicket, hand, 1e-12);
  ASSERT_TRUE(expected.shareOfPrice);
  EXPECT_NEAR(*expected.shareOfPrice, hand / 2.0, 1e-12);
  EXPECT_FALSE(expectedReturn(PrizeTable{0.0, prizes.tiers}, odds).shareOfPrice);
}
