/*
 * Checks which settings are derived from a game's set rules: the compare modes on offer, the range
 * of minimum hits and the value that range starts at. Each case builds a small game, reads it
 * through a GameView and compares the settings with listed figures. The second test narrows the
 * settings to one mode and ends with a game whose range comes out empty.
 */
#include "textio/core/WinnersCircle.h"
#include "tests/engine/TestGame.h"

#include <gtest/gtest.h>

using namespace zeblo;
using zeblo::testing::TestGame;

TEST(WinnersCircle, ModesAndMinimumHitsFollowTheGame) {
  struct Case {
    const char *name;
    TestGame game;
    std::vector<CompareMode> modes;
    unsigned hitsMin, hitsMax, startHits;
  };
  // The start value is 3 where the range holds it, as in 2 to 6, and otherwise the end nearest to
  // 3, as in pick 4 with its range of 4 to 4.
  const Case cases[] = {
      {"6/49 lotto", TestGame::lotto(6), {Plain}, 2, 6, 3},
      {"one cage with an alternate set",
       TestGame({SetRule{1, 6, 1, 49, 6, 6}, SetRule{1, 1, 1, 49, 1, 1}}),
       {Plain, Alternate},
       2,
       6,
       3},
      {"two cages", TestGame({SetRule{1, 5, 1, 69, 5, 5}, SetRule{2, 1, 1, 26, 1, 1}}), {Plain}, 2, 6, 3},
      {"pick 3", TestGame::digits(3), {Straight, AnyOrder, FrontPair, BackPair}, 3, 3, 3},
      {"pick 4", TestGame::digits(4), {Straight, AnyOrder, FrontPair, BackPair}, 4, 4, 4},
      {"keno played 1 to 10", TestGame({SetRule{1, 20, 1, 80, 1, 10}}), {Plain}, 2, 10, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const WinnersSettings settings = winnersSettings(GameView(c.game.data()));
    EXPECT_EQ(settings.modes, c.modes);
    EXPECT_EQ(settings.hitsMin, c.hitsMin);
    EXPECT_EQ(settings.hitsMax, c.hitsMax);
    ASSERT_TRUE(hasMinimumHits(settings));
    EXPECT_EQ(startMinimumHits(settings), c.startHits);
    // Modes the game lacks are asked for as well, so a mode offered by mistake fails here.
    for (CompareMode mode : {Plain, Alternate, Straight, AnyOrder, FrontPair, BackPair})
      EXPECT_EQ(offersMode(settings, mode), std::count(c.modes.begin(), c.modes.end(), mode) == 1) << mode;
  }
}

TEST(WinnersCircle, PairsAreTwoHitsAndEmptyRangesAreSeen) {
  const TestGame pick4 = TestGame::digits(4);
  const WinnersSettings pairs = settingsForMode(winnersSettings(GameView(pick4.data())), FrontPair);
  EXPECT_EQ(pairs.hitsMin, 2u);
  EXPECT_EQ(pairs.hitsMax, 2u);
  EXPECT_EQ(startMinimumHits(pairs), 2u);
  EXPECT_EQ(settingsForMode(winnersSettings(GameView(pick4.data())), Straight).hitsMin, 4u);

  // A lotto whose one set is played by a single number leaves no Minimum Hits from 2.
  const TestGame single({SetRule{1, 6, 1, 49, 1, 1}});
  EXPECT_FALSE(hasMinimumHits(winnersSettings(GameView(single.data()))));
}
