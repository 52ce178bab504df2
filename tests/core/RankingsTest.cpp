#include "statistics/core/Rankings.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/core/RankPositions.h"

#include "StatTestGames.h"

#include <gtest/gtest.h>

using namespace zeblo;
using stattest::makeGame;

namespace {

struct Ranked {
  HotTable hot;
  ColdTable cold;
};

Ranked rank(const GameView &game, unsigned a, unsigned b, unsigned s = 0) {
  Ranked r;
  r.hot.mark();
  r.cold.mark();
  rankHot(game, a, b, r.hot, s);
  rankCold(game, a, b, r.cold, s);
  return r;
}

const ColdEntry &coldOf(const ColdTable &t, unsigned n) {
  return *std::find_if(t.entries.begin(), t.entries.end(), [n](const ColdEntry &e) { return e.number == n; });
}

} // namespace

TEST(RankHotCold, WorkedExampleOrdersAndGaps) {
  const auto image = makeGame({{1, 1, 1, 9}}, {{3}, {5}, {3}, {7}});
  const GameView game(image.data());
  const Ranked r = rank(game, 1, 4);

  const unsigned hotOrder[] = {3, 7, 5, 1, 2, 4, 6, 8, 9};
  const unsigned hits[] = {2, 1, 1, 0, 0, 0, 0, 0, 0};
  const unsigned coldOrder[] = {1, 2, 4, 6, 8, 9, 5, 3, 7};
  for (unsigned i = 0; i < 9; ++i) {
    EXPECT_EQ(r.hot.entries[i].number, hotOrder[i]) << "hot rank " << i + 1;
    EXPECT_EQ(r.hot.entries[i].hits, hits[i]) << "hot rank " << i + 1;
    EXPECT_EQ(r.cold.entries[i].number, coldOrder[i]) << "cold rank " << i + 1;
  }
  EXPECT_EQ(r.hot.entries[9].number, 10); // placeholders follow the set's numbers

  struct Gap {
    unsigned number, last, max, average;
  };
  for (const Gap g : {Gap{3, 1, 1, 1}, Gap{7, 0, 3, 4}, Gap{1, 4, 4, 0}}) {
    const ColdEntry &e = coldOf(r.cold, g.number);
    EXPECT_EQ(e.lastGap, g.last) << g.number;
    EXPECT_EQ(e.maxGap, g.max) << g.number;
    EXPECT_EQ(e.averageGap, g.average) << g.number;
  }
}

TEST(RankHotCold, NumberInEveryDrawHasNoGap) {
  const auto image = makeGame({{1, 2, 1, 9}}, {{4, 1}, {4, 2}, {4, 3}});
  const GameView game(image.data());
  const Ranked r = rank(game, 1, 3);
  const ColdEntry &e = coldOf(r.cold, 4);
  EXPECT_EQ(e.lastGap, 0u);
  EXPECT_EQ(e.maxGap, 0u);
  EXPECT_EQ(e.averageGap, 1u);
}

TEST(RankHotCold, LongRangesDoNotWrap) {
  // A digits game of 700 draws: 0 drawn every time, 9 never, 5 once at the start.
  std::vector<std::vector<uint8_t>> draws(700, std::vector<uint8_t>{0});
  draws[0][0] = 5;
  const auto image = makeGame({{1, 1, 0, 9}}, draws);
  const GameView game(image.data());
  const Ranked r = rank(game, 1, 700);
  EXPECT_EQ(r.hot.entries[0].number, 0);
  EXPECT_EQ(r.hot.entries[0].hits, 699u);
  EXPECT_EQ(coldOf(r.cold, 9).lastGap, 700u);
  EXPECT_EQ(coldOf(r.cold, 9).maxGap, 700u);
  EXPECT_EQ(coldOf(r.cold, 5).lastGap, 699u);
  EXPECT_EQ(coldOf(r.cold, 5).averageGap, 350u);
}

TEST(RankHotCold, NumbersOutsideTheSetAreIgnoredAndRepeatsDoNotWrap) {
  // 0 and 12 are outside 1 .. 9; 4 is drawn twice in one draw.
  const auto image = makeGame({{1, 3, 1, 9}}, {{0, 12, 4}, {4, 4, 2}});
  const GameView game(image.data());
  const Ranked r = rank(game, 1, 2);
  EXPECT_EQ(r.hot.entries[0].number, 4);
  EXPECT_EQ(r.hot.entries[0].hits, 3u);
  EXPECT_EQ(coldOf(r.cold, 4).maxGap, 0u);
  for (unsigned i = 9; i < 100; ++i)
    EXPECT_EQ(r.hot.entries[i].hits, 0u);
}

TEST(RankHotCold, MatchesTheLiteralStepsOnRandomGames) {
  std::mt19937 rng(7);
  struct Shape {
    uint8_t drawn, low, high;
  };
  for (const Shape shape :
       {Shape{6, 1, 49}, Shape{1, 0, 9}, Shape{3, 0, 9}, Shape{20, 1, 80}, Shape{5, 1, 100}}) {
    auto image = stattest::randomGame(rng, 420, shape.drawn, shape.low, shape.high);
    // Sprinkle out-of-range numbers and repeats like an accepted range error.
    for (unsigned k = 0; k < 420; k += 37)
      image[ZEBLO_GAME_HEADER_SIZE + 24 * k + 4] = uint8_t(shape.high + 1);
    for (unsigned k = 5; k < 420; k += 41)
      image[ZEBLO_GAME_HEADER_SIZE + 24 * k + 4] =
          image[ZEBLO_GAME_HEADER_SIZE + 24 * k + 4 + shape.drawn - 1];
    const GameView game(image.data());
    for (unsigned start : {1u, 150u, 419u}) {
      // A build from the mark, then an extension of it.
      Ranked fast = rank(game, start, 300);
      Ranked slow;
      slow.hot.mark();
      slow.cold.mark();
      stattest::literalRankHot(game, start, 300, slow.hot, 0);
      stattest::literalRankCold(game, start, 300, slow.cold, 0);
      rankHot(game, 301, 420, fast.hot, 0);
      rankCold(game, 301, 420, fast.cold, 0);
      stattest::literalRankHot(game, 301, 420, slow.hot, 0);
      stattest::literalRankCold(game, 301, 420, slow.cold, 0);
      EXPECT_EQ(fast.hot.entries, slow.hot.entries) << int(shape.high) << " from " << start;
      EXPECT_EQ(fast.cold.entries, slow.cold.entries) << int(shape.high) << " from " << start;

      RankPositions positions;
      ASSERT_TRUE(buildPositions(game, DrawRange{420, 421 - start, 1}, positions).ok());
      const auto expected = stattest::literalPositions(game, start);
      ASSERT_EQ(std::vector<uint8_t>(positions.hotRecords(), positions.hotRecords() + expected.size()),
                expected)
          << int(shape.high) << " from " << start;
    }
  }
}

// The one-pass refresh of a range change against the literal steps: rankings of the studied set
// from marked tables, the positions of every set and the rank hits, for ranges that end inside
// the table and at its end, on one-set games and on a game of three sets with numbers outside
// their sets and repeats.
TEST(RankHotCold, OnePassRefreshMatchesTheLiteralSteps) {
  std::mt19937 rng(11);
  std::vector<std::vector<uint8_t>> threeSets(300);
  for (auto &d : threeSets) {
    d.resize(9);
    for (unsigned p = 0; p < 5; ++p)
      d[p] = uint8_t(1 + rng() % 40); // repeats and 36..40 outside the set
    for (unsigned p = 5; p < 8; ++p)
      d[p] = uint8_t(rng() % 11); // 10 outside the set
    d[8] = uint8_t(rng() % 3);
  }
  std::vector<std::vector<uint8_t>> games = {
      stattest::randomGame(rng, 300, 20, 1, 80), stattest::randomGame(rng, 300, 6, 1, 49),
      stattest::randomGame(rng, 300, 1, 0, 9),
      stattest::makeGame({{1, 5, 1, 35}, {2, 3, 0, 9}, {3, 1, 0, 2}}, threeSets)};
  for (size_t g = 0; g < games.size(); ++g) {
    const GameView game(games[g].data());
    for (const DrawRange range : {DrawRange{300, 300, 10}, DrawRange{300, 100, 10}, DrawRange{150, 150, 10},
                                  DrawRange{200, 37, 10}, DrawRange{12, 1, 1}})
      for (unsigned s = 0; s < game.setCount(); ++s) {
        Ranked fast;
        fast.cold.entries[99].maxGap = 7; // entries past the set's numbers stay as they were
        Ranked slow = fast;
        RankPositions positions, literalPositions;
        ASSERT_TRUE(rankWithPositions(game, range, s, fast.hot, fast.cold, positions).ok());
        slow.hot.mark();
        slow.cold.mark();
        stattest::literalRankHot(game, range.startDraw(), range.endDraw, slow.hot, s);
        stattest::literalRankCold(game, range.startDraw(), range.endDraw, slow.cold, s);
        ASSERT_TRUE(buildPositions(game, range, literalPositions).ok());
        countRankHits(game, range, s, literalPositions, slow.hot, slow.cold);
        const auto expected = stattest::literalPositions(game, range.startDraw());
        const std::string where = "game " + std::to_string(g) + " set " + std::to_string(s) + " end " +
                                  std::to_string(range.endDraw) + " draws " +
                                  std::to_string(range.drawsToUse);
        EXPECT_EQ(fast.hot.entries, slow.hot.entries) << where;
        EXPECT_EQ(fast.cold.entries, slow.cold.entries) << where;
        EXPECT_EQ(fast.cold.counts, slow.cold.counts) << where;
        EXPECT_EQ(std::vector<uint8_t>(positions.hotRecords(), positions.hotRecords() + expected.size()),
                  expected)
            << where;
      }
  }
}

TEST(RankHotCold, RankHitsSkipTheRangesFirstDraw) {
  // Over 1..4: before draw 2 the hottest number is 3 (rank 1), and 3 comes out in draw 3.
  const auto image = makeGame({{1, 1, 1, 9}}, {{3}, {5}, {3}, {7}, {3}});
  const GameView game(image.data());
  const DrawRange range{4, 4, 4};
  Ranked r = rank(game, 1, 4);
  RankPositions positions;
  ASSERT_TRUE(buildPositions(game, range, positions).ok());
  // The span runs to the end of the table: draw 5 is ranked over draws 1 .. 4.
  EXPECT_EQ(positions.hotRank(3, 0), 1);
  countRankHits(game, range, 0, positions, r.hot, r.cold);
  // Draws 2, 3, 4 only: 5 stood at hot rank 5 (3, 1, 2, 4, 5 ...), 3 at rank 2 (5 had just
  // reached 1 hit), 7 at rank 7.
  EXPECT_EQ(r.hot.entries[4].rankHits, 1u);
  EXPECT_EQ(r.hot.entries[1].rankHits, 1u);
  EXPECT_EQ(r.hot.entries[6].rankHits, 1u);
  unsigned total = 0;
  for (const auto &e : r.hot.entries)
    total += e.rankHits;
  EXPECT_EQ(total, 3u);

  const DrawRange oneDraw{4, 1, 1};
  ASSERT_TRUE(buildPositions(game, oneDraw, positions).ok());
  countRankHits(game, oneDraw, 0, positions, r.hot, r.cold);
  for (unsigned i = 0; i < 100; ++i)
    EXPECT_EQ(r.hot.entries[i].rankHits + r.cold.entries[i].rankHits, 0u);

  RankPositions none; // never allocated: nothing is read
  countRankHits(game, range, 0, none, r.hot, r.cold);
  EXPECT_EQ(r.hot.entries[1].rankHits, 0u);
}

TEST(RankHotCold, FiguresForAHotRankShowThatNumber) {
  const auto image = makeGame({{1, 1, 0, 9}}, {{3}, {5}, {3}, {7}});
  const GameView game(image.data());
  const Ranked r = rank(game, 1, 4);
  EXPECT_EQ(rankCount(game.set(1)), 10u);
  const NumberFigures f =
      computeNumberFigures(game.set(1), r.hot, r.cold, FigureControl::HotRank, CycleType::None, {0, 1, 1});
  EXPECT_EQ(f.spins.drawBoxNumber, 3u);
  EXPECT_EQ(f.spins.hotRank, 1u);
  EXPECT_EQ(f.spins.coldRank, 9u);
  EXPECT_EQ(f.hits, 2u);
  EXPECT_EQ(f.lastGap, 1u);
  EXPECT_EQ(f.maxGap, 1u);
  // Another control with the cold cycle shown follows the cold rank; rank 10 is the tenth number.
  const NumberFigures g =
      computeNumberFigures(game.set(1), r.hot, r.cold, FigureControl::Other, CycleType::ColdRank, {0, 1, 99});
  EXPECT_EQ(g.spins.coldRank, 10u);
  EXPECT_EQ(g.spins.drawBoxNumber, 7u);
  EXPECT_EQ(setDependentLimits(game.set(1)).number, 0u);
}
