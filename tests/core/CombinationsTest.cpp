/*
 * Tests the search for pairs and triples of numbers drawn together, and the text report made from
 * its results. countCombination fills in the total and last of one Combination over a range of
 * draws, and calculateCombinations collects those that reach a minimum number of hits, pairs first
 * and triples after them. The large test rebuilds that search with plain loops around
 * countCombination, so the two must agree in content and in order. Games are byte images, some
 * written out by hand and some random from a fixed seed.
 */
#include "statistics/core/Combinations.h"
#include "statistics/core/CombinationReport.h"

#include "StatTestGames.h"

#include <gtest/gtest.h>

using namespace zeblo;
using stattest::makeGame;

namespace {

// Counts x and y, with z if it is not 0, over draws a to b, both included and numbered from 1.
// Three positions are looked at, so a game with longer draws has to set positions and count again.
Combination counted(const GameView &game, unsigned a, unsigned b, unsigned x, unsigned y, unsigned z = 0) {
  Combination c;
  c.positions = 3;
  c.first = uint16_t(x);
  c.second = uint16_t(y);
  c.third = uint16_t(z);
  c.size = z ? 3 : 2;
  countCombination(game, a, b, c);
  return c;
}

} // namespace

// last is the number of draws since the combination was seen: 1-2 is in the final draw, giving 0,
// 3-4 is one draw back, giving 1, and 1-2-3 is in the first of three, giving 2.
TEST(CombinationCount, PairsAndTriplesOfTheWorkedExample) {
  const auto image = makeGame({{1, 3, 1, 9}}, {{1, 2, 3}, {2, 3, 4}, {1, 2, 5}});
  const GameView game(image.data());
  const Combination p12 = counted(game, 1, 3, 1, 2);
  EXPECT_EQ(p12.total, 2);
  EXPECT_EQ(p12.last, 0);
  const Combination p34 = counted(game, 1, 3, 3, 4);
  EXPECT_EQ(p34.total, 1);
  EXPECT_EQ(p34.last, 1);
  const Combination t123 = counted(game, 1, 3, 1, 2, 3);
  EXPECT_EQ(t123.total, 1);
  EXPECT_EQ(t123.last, 2);
  // The same number twice needs two positions holding it.
  EXPECT_EQ(counted(game, 1, 3, 2, 2).total, 0);
}

TEST(CombinationCount, APairNeverSeenIsAsOldAsTheRange) {
  std::vector<std::vector<uint8_t>> draws(120, std::vector<uint8_t>{1, 2, 3});
  const auto image = makeGame({{1, 3, 1, 9}}, draws);
  const GameView game(image.data());
  SelectedNumbers chosen{{7, 8, 9}, 2};
  // The default range covers the last 100 of the 120 draws, and a pair without a hit gets that
  // length as its last value.
  const Combination c = countSelected(game, defaultDrawRange(game.drawCount()), chosen);
  EXPECT_EQ(c.total, 0);
  EXPECT_EQ(c.last, 100);
}

TEST(CombinationCount, SelectedNumbersAboveTheSetAreLowered) {
  const auto image = makeGame({{1, 3, 1, 9}}, {{1, 2, 3}});
  const GameView game(image.data());
  EXPECT_EQ(defaultSelectedNumbers(game), (SelectedNumbers{{1, 2, 3}, 2}));
  const auto tiny = makeGame({{1, 1, 0, 1}}, {{1}});
  // The defaults count up from Low and stop at High: for a set of 0 to 1 they are 0, 1, 1.
  EXPECT_EQ(defaultSelectedNumbers(GameView(tiny.data())), (SelectedNumbers{{0, 1, 1}, 2}));
  const auto fixed = correctSelectedNumbers(game, SelectedNumbers{{4, 12, 9}, 3});
  EXPECT_TRUE(fixed.beep);
  EXPECT_EQ(fixed.numbers, (SelectedNumbers{{4, 9, 9}, 3}));
  EXPECT_FALSE(fixed.corrected[0]);
  EXPECT_TRUE(fixed.corrected[1]);
}

TEST(CombinationCount, CalculationMatchesCountingEachCombination) {
  std::mt19937 rng(11);
  auto image = stattest::randomGame(rng, 300, 6, 1, 20);
  // Two cages with a bonus number from the same numbers, so that a number can appear twice.
  GameHeader header;
  // The header is copied out, changed and copied back because the image is a plain byte vector.
  std::memcpy(&header, image.data(), sizeof header);
  header.setCount = 2;
  // Five numbers plus one from the second cage keep the draw at six, so the random records remain
  // valid.
  header.sets[0].drawn = 5;
  header.sets[1] = {2, 1, 1, 20, 1, 1};
  std::memcpy(image.data(), &header, sizeof header);
  // Records are 24 bytes long with their numbers starting at byte 4, so this copies the first
  // number of every third draw over its sixth, the bonus.
  for (unsigned k = 0; k < 300; k += 3)
    image[ZEBLO_GAME_HEADER_SIZE + 24 * k + 4 + 5] = image[ZEBLO_GAME_HEADER_SIZE + 24 * k + 4];
  const GameView game(image.data());
  // Ends at draw 280 and spans 200 draws, so it starts at draw 81.
  const DrawRange range{280, 200, 25};

  const CombinationResults calc = calculateCombinations(game, range, 9);
  ASSERT_FALSE(calc.full);
  std::vector<Combination> expected;
  for (unsigned x = 1; x <= 20; ++x)
    for (unsigned y = x; y <= 20; ++y) {
      // counted() looks at three positions, so the combination is counted again over all six; the
      // second call has to set total and last afresh.
      Combination c = counted(game, range.startDraw(), range.endDraw, x, y);
      c.positions = 6;
      countCombination(game, range.startDraw(), range.endDraw, c);
      if (c.total >= 9)
        expected.push_back(c);
    }
  // Fixed before the triples are appended to the same vector, so that the next loop extends pairs
  // and not triples. Extending just the kept pairs loses nothing, since a triple cannot be in more
  // draws than the pair inside it.
  const size_t pairs = expected.size();
  ASSERT_GT(pairs, 0u);
  for (size_t i = 0; i < pairs; ++i)
    for (unsigned z = expected[i].second; z <= 20; ++z) {
      Combination t = expected[i];
      t.third = uint16_t(z);
      t.size = 3;
      countCombination(game, range.startDraw(), range.endDraw, t);
      if (t.total >= 9)
        expected.push_back(t);
    }
  EXPECT_EQ(calc.results, expected);

  // Watching the search changes nothing of it: every first number of the pairs, then every
  // found pair, is announced once, in order, with what was found before it.
  std::vector<std::pair<Combination, size_t>> seen;
  const CombinationResults watched =
      calculateCombinations(game, range, 9, [&](const Combination &trying, const CombinationResults &found) {
        seen.emplace_back(trying, found.results.size());
      });
  EXPECT_EQ(watched.results, calc.results);
  // There are 20 announcements for the first numbers 1 to 20 and then one for each pair found. The
  // entry at index 20 is thus the first triple step, when the results hold all pairs and no triple
  // yet.
  ASSERT_EQ(seen.size(), 20 + pairs);
  for (unsigned i = 0; i < 20; ++i)
    EXPECT_EQ(seen[i].first.first, i + 1);
  EXPECT_EQ(seen[20].second, pairs);
  EXPECT_EQ(seen.back().first.size, 3);
  EXPECT_EQ(seen.back().first.second, expected[pairs - 1].second);
}

TEST(CombinationCount, AFullTableEndsAtTwelveHundred) {
  std::mt19937 rng(3);
  const auto image = stattest::randomGame(rng, 400, 20, 1, 80);
  const GameView game(image.data());
  // 80 numbers form 3160 different pairs, and 20 of 80 over 400 draws brings each about 24 times.
  // With a minimum of 3, pairs alone fill the table, so its last entry is a pair.
  const CombinationResults calc = calculateCombinations(game, DrawRange{400, 400, 25}, 3);
  EXPECT_TRUE(calc.full);
  EXPECT_EQ(calc.results.size(), kMaxCombinationResults);
  EXPECT_EQ(calc.results.back().size, 2);
}

TEST(CombinationReport, TwoResultsToALineAndAnOddLastEntryWithoutLineEnd) {
  const auto image = makeGame({{1, 3, 1, 9}}, {{1, 2, 3}}, "", "LOTTO.ZEB");
  const GameView game(image.data());
  std::vector<Combination> results(3);
  results[0] = {3, 1, 2, 0, 2, 12, 0};
  results[1] = {3, 2, 3, 0, 2, 10, 4};
  results[2] = {3, 1, 2, 3, 3, 9, 101};
  // The directory has a dot of its own, so just the file name's extension may be replaced. The
  // start draw in the text is 120 - 100 + 1 = 21.
  const Outcome<SuggestedFile> r =
      buildCombinationReport(game, "/home/u/v1.0/lotto.zeb", DrawRange{120, 100, 25}, 9, results);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value->path, "/home/u/v1.0/lotto.EXP");
  EXPECT_EQ(r.value->text, "  Game File Name: LOTTO.ZEB\n\r\n\r"
                           "  Start Draw = 21,   End Draw = 120,  Total Draws = 100\n\r\n\r"
                           "  Minimum Hits = 9,   Total Combinations Found = 3\n\r\n\r"
                           "  1st# 2nd# 3rd# Total Last  |  1st# 2nd# 3rd# Total Last\n\r"
                           "    1    2        12     0   |    2    3        10     4\n\r"
                           "    1    2    3    9   101");

  const Outcome<SuggestedFile> none = buildCombinationReport(game, "lotto", DrawRange{120, 100, 25}, 9, {});
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(none.message, (Message{"No combinations where found.", "Combinations", MessageIcon::Information,
                                   MessageButtons::Ok}));
}
