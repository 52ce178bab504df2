/*
 * Checks how the numbers of a draw are summed, averaged and split into odd and even, and how these
 * figures are averaged over a range of draws. The games are images built in memory by makeGame and
 * read through a GameView. countedPositions gives the number of leading numbers that drawFigures
 * takes, and rangeFigures applies the same split to each draw of a DrawRange.
 */
#include "statistics/core/DrawFigures.h"

#include "StatTestGames.h"

#include <gtest/gtest.h>

using stattest::makeGame;

TEST(StatDrawFigures, SixOfFortyNine) {
  const auto image = makeGame({{1, 6, 1, 49}}, {{3, 12, 17, 28, 41, 44}});
  const zeblo::GameView game(image.data());
  // By hand: 3 + 17 + 41 = 61 odd and 12 + 28 + 44 = 84 even make 145, and 145 / 6 truncates to
  // 24.
  EXPECT_EQ(zeblo::drawFigures(game.draw(0), zeblo::countedPositions(game)),
            (zeblo::DrawFigures{145, 24, 61, 84, 3, 3}));
}

TEST(StatDrawFigures, ZeroIsEvenAndAddsNothing) {
  const auto f = zeblo::drawFigures(DrawRecord{1994, 1, 1, {0, 1, 2}}, 3);
  EXPECT_EQ(f.evenCount, 2u);
  EXPECT_EQ(f.evenTotal, 2u);
  EXPECT_EQ(f.oddCount, 1u);
}

TEST(StatDrawFigures, OnlyTheFirstCageIsCountedInAOneCageGame) {
  // A bonus number drawn from the same cage is not counted; a second cage is.
  const auto oneCage = makeGame({{1, 2, 1, 49}, {1, 1, 1, 49}}, {{1, 3, 40}});
  const auto twoCages = makeGame({{1, 2, 1, 49}, {2, 1, 1, 49}}, {{1, 3, 40}});
  EXPECT_EQ(zeblo::countedPositions(zeblo::GameView(oneCage.data())), 2u);
  EXPECT_EQ(zeblo::countedPositions(zeblo::GameView(twoCages.data())), 3u);
}

// Exactly half stays down: 2.50 gives 2 and 3.5 gives 3, while 2.51 goes up to 3. A count over no
// draws is 0.
TEST(StatDrawFigures, CountsRoundUpOnlyAboveFifty) {
  EXPECT_EQ(zeblo::roundedCountAverage(251, 100), 3u);
  EXPECT_EQ(zeblo::roundedCountAverage(250, 100), 2u);
  EXPECT_EQ(zeblo::roundedCountAverage(70, 20), 3u);
  EXPECT_EQ(zeblo::roundedCountAverage(5, 0), 0u);
}

TEST(StatDrawFigures, RangeAveragesTruncateEachDrawFirst) {
  // Over 100 draws: 51 draws with 3 odd numbers, 49 with 2 -> 251 odd numbers.
  std::vector<std::vector<uint8_t>> draws;
  for (unsigned k = 0; k < 100; ++k)
    draws.push_back(k < 51 ? std::vector<uint8_t>{1, 3, 5, 2, 4, 6} : std::vector<uint8_t>{1, 3, 2, 4, 6, 8});
  draws.insert(draws.begin(), 5, std::vector<uint8_t>{7, 9, 11, 13, 15, 17}); // outside the range
  const auto image = makeGame({{1, 6, 1, 49}}, draws);
  const zeblo::GameView game(image.data());
  // 105 draws give a default range of 100 ending at draw 105, so it starts at draw 6 and skips the
  // five put in front.
  const auto f = zeblo::rangeFigures(game, zeblo::defaultDrawRange(game.drawCount()));
  EXPECT_EQ(f.oddCount, 3u);
  EXPECT_EQ(f.evenCount, 3u); // 349: remainder 49
  EXPECT_EQ(f.total, (51u * 21 + 49u * 24) / 100);
  // 21 / 6 and 24 / 6 truncate to 3 and 4 for each draw; their sum of 349 over 100 draws gives 3.
  EXPECT_EQ(f.average, (51u * 3 + 49u * 4) / 100);
}

TEST(StatDrawFigures, EmptyRangeOrNoPositionsDivideByNothing) {
  const auto image = makeGame({{1, 0, 1, 49}}, {{}});
  const zeblo::GameView game(image.data());
  EXPECT_EQ(zeblo::drawFigures(game.draw(0), 0), zeblo::DrawFigures{});
  EXPECT_EQ(zeblo::rangeFigures(game, zeblo::DrawRange{0, 0, 0}), zeblo::DrawFigures{});
  // This range does hold a draw, so here it is the missing positions that would be the zero
  // divisor.
  EXPECT_EQ(zeblo::rangeFigures(game, zeblo::DrawRange{1, 1, 1}), zeblo::DrawFigures{});
}

TEST(StatDrawFigures, MatchTheLiteralStepsOnRandomDraws) {
  std::mt19937 rng(5);
  for (unsigned trial = 0; trial < 2000; ++trial) {
    DrawRecord draw{};
    for (auto &n : draw.drawnNumbers)
      n = uint8_t(rng() % 256);
    const unsigned positions = rng() % 22; // past the 20 numbers too
    zeblo::DrawFigures literal;
    for (unsigned p = 0; p < std::min(positions, 20u); ++p) {
      const unsigned n = draw.drawnNumbers[p];
      literal.total += n;
      if (n % 2 == 1) {
        literal.oddTotal += n;
        ++literal.oddCount;
      } else {
        literal.evenTotal += n;
        ++literal.evenCount;
      }
    }
    // The divisor is capped at 20 like the loop, so 21 positions still average over the 20 numbers
    // summed.
    literal.average = positions ? literal.total / std::min(positions, 20u) : 0;
    const zeblo::DrawFigures f = zeblo::drawFigures(draw, positions);
    EXPECT_EQ(f.total, literal.total);
    EXPECT_EQ(f.average, literal.average);
    EXPECT_EQ(f.oddTotal, literal.oddTotal);
    EXPECT_EQ(f.evenTotal, literal.evenTotal);
    EXPECT_EQ(f.oddCount, literal.oddCount);
    EXPECT_EQ(f.evenCount, literal.evenCount);
  }
}
