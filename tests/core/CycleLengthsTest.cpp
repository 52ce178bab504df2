/*
 * Checks how computeCycleLengths splits a span of draws into cycles, and how cycleScale and
 * cycleBarHeight turn these into bar sizes. One helper builds a one-number game image and the
 * other scans it for the value 9, the same 9 that is drawn by default. The scale tests work on
 * computed lengths, so a counting error can show up there too.
 */
#include "statistics/core/CycleLengths.h"

#include "StatTestGames.h"

#include <gtest/gtest.h>

using namespace zeblo;

namespace {

// A one-number game of `count` draws with `value` drawn in the given draws (1-based), 0 otherwise.
std::vector<uint8_t> gameWith(unsigned count, std::initializer_list<unsigned> appearances,
                              uint8_t value = 9) {
  std::vector<std::vector<uint8_t>> draws(count, std::vector<uint8_t>{0});
  for (unsigned d : appearances)
    draws[d - 1][0] = value;
  return stattest::makeGame({{1, 1, 0, 9}}, draws);
}

CycleLengths cyclesOf(const std::vector<uint8_t> &image, unsigned first, unsigned last) {
  const GameView game(image.data());
  return computeCycleLengths(image.data() + ZEBLO_GAME_HEADER_SIZE, first, last, game.setPositions(1), 9);
}

} // namespace

TEST(CycleLengths, BarsRunFromAppearanceToAppearance) {
  const auto image = gameWith(30, {1, 8, 20});
  const CycleLengths c = cyclesOf(image, 1, 30);
  EXPECT_TRUE(c.startsWithAppearance);
  ASSERT_EQ(c.barCount(), 3u);
  EXPECT_EQ(c.length[0], 7u);
  EXPECT_EQ(c.length[1], 12u);
  EXPECT_EQ(c.length[2], 11u);

  const CycleLengths late = cyclesOf(gameWith(10, {4}), 1, 10);
  EXPECT_FALSE(late.startsWithAppearance);
  // The draws before the first appearance form a bar of their own: draws 1 to 3 give 3, and draws
  // 4 to 10 give 7.
  EXPECT_EQ(late.length[0], 3u);
  EXPECT_EQ(late.length[1], 7u);
}

TEST(CycleLengths, LongCyclesAreClippedAtForty) {
  const auto image = gameWith(60, {1, 50});
  const CycleLengths c = cyclesOf(image, 1, 60);
  const CycleScale s = cycleScale(c, 600, 300);
  EXPECT_EQ(s.m, 40u);
  // 228 / 20 is 11, made even to 10 and halved to 5. The first bar, 49 draws long, is cut to 40 *
  // 5 = 200, and the second stands at 11 * 5 = 55.
  EXPECT_EQ(s.unit, ((300u - 72) / 20 & ~1u) / 2);
  bool clipped = false;
  EXPECT_EQ(cycleBarHeight(c, s, 0, clipped), 40 * s.unit);
  EXPECT_TRUE(clipped);
  EXPECT_EQ(cycleBarHeight(c, s, 1, clipped), 11 * s.unit);
  EXPECT_FALSE(clipped);
  EXPECT_EQ(s.slot, (600u - 43) / 2);
  EXPECT_EQ(s.barWidth, s.slot - s.slot / 2);
}

TEST(CycleLengths, NoMoreThanFourHundredCycles) {
  std::vector<std::vector<uint8_t>> draws(900, std::vector<uint8_t>{9});
  const auto image = stattest::makeGame({{1, 1, 0, 9}}, draws);
  const CycleLengths c = cyclesOf(image, 1, 900);
  // The value comes out in each of the 900 draws, so the limit is passed; the last bar kept stays
  // at 1 and does not absorb the draws left over.
  EXPECT_EQ(c.lastIndex, kMaxCycles - 1);
  EXPECT_EQ(c.length[kMaxCycles - 1], 1u);
}

TEST(CycleLengths, EmptySpanAndTinyWindowsGetASoundScale) {
  const auto image = gameWith(12, {});
  const CycleLengths none = cyclesOf(image, 5, 4); // a range of one draw scans no rank record
  EXPECT_EQ(none.barCount(), 1u);
  const CycleScale s = cycleScale(none, 600, 300);
  EXPECT_EQ(s.m, 0u);
  EXPECT_EQ(s.unit, (300u - 72) / 2);
  // A height of 30 is less than the 72 taken off above, where unsigned subtraction would wrap, so
  // the unit has a floor of 1.
  const CycleScale tiny = cycleScale(cyclesOf(image, 1, 12), 20, 30);
  EXPECT_EQ(tiny.unit, 1u);
  EXPECT_EQ(tiny.slot, 0u);
  EXPECT_EQ(computeCycleLengths(nullptr, 1, 5, {}, 1).barCount(), 1u);
}
