/*
 * Checks the rules that keep a range of draws inside a game. A DrawRange holds the end draw, the
 * number of draws to use and the tracking count, in that order. defaultDrawRange makes one from
 * the draw count, validateDrawRange corrects one after a control was changed, and clampedToDraws
 * cuts one down to the draws that are left.
 */
#include "statistics/core/DrawRange.h"

#include <gtest/gtest.h>

using zeblo::clampedToDraws;
using zeblo::DrawRange;
using zeblo::RangeControl;
using zeblo::validateDrawRange;

TEST(StatRange, DefaultsFollowTheDrawCount) {
  // The end is the last draw; draws to use stop at 100 and tracking at 25, and both shrink to the
  // draw count in a shorter game.
  EXPECT_EQ(zeblo::defaultDrawRange(500), (DrawRange{500, 100, 25}));
  EXPECT_EQ(zeblo::defaultDrawRange(40), (DrawRange{40, 40, 25}));
  EXPECT_EQ(zeblo::defaultDrawRange(6), (DrawRange{6, 6, 6}));
  // 500 - 100 + 1 = 401, as the end draw itself belongs to the range.
  EXPECT_EQ(zeblo::defaultDrawRange(500).startDraw(), 401u);
}

// One validation: the values read from the controls, the control changed last, and the range and
// beep that must come out.
struct RangeCase {
  const char *what;
  DrawRange read;
  RangeControl changed;
  unsigned drawCount;
  DrawRange expected;
  bool beep;
};

class StatRangeValidation : public testing::TestWithParam<RangeCase> {};

TEST_P(StatRangeValidation, CorrectsTheValues) {
  const RangeCase &c = GetParam();
  const auto v = validateDrawRange(c.read, c.changed, c.drawCount);
  EXPECT_EQ(v.range, c.expected) << c.what;
  EXPECT_EQ(v.beep, c.beep) << c.what;
  // These bounds hold in each case whatever the correction: the range starts at draw 1 or later
  // and ends within the game.
  EXPECT_GE(v.range.startDraw(), 1u) << c.what;
  EXPECT_LE(v.range.endDraw, c.drawCount) << c.what;
  // The low limit follows tracking but cannot pass the end draw: tracking 80 with end draw 30
  // gives 30.
  EXPECT_EQ(v.drawsToUse.low, std::min(v.range.tracking, v.range.endDraw)) << c.what;
  EXPECT_EQ(v.drawsToUse.high, v.range.endDraw) << c.what;
}

// A beep comes just when the value of the changed control itself had to be corrected; the others
// adapt silently. So tracking 60 raises 50 draws to 60 without a beep, but 20 draws entered below
// tracking 25 become 25 with one. The minimum of 10 gives way to the draw count in a game of 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatRangeValidation,
    testing::Values(
        RangeCase{"tracking above draws to use raises it silently",
                  {200, 50, 60},
                  RangeControl::Tracking,
                  200,
                  {200, 60, 60},
                  false},
        RangeCase{"tracking below draws to use only lowers the limit",
                  {200, 50, 20},
                  RangeControl::Tracking,
                  200,
                  {200, 50, 20},
                  false},
        RangeCase{"tracking above the end draw takes the end draw",
                  {30, 30, 80},
                  RangeControl::Tracking,
                  200,
                  {30, 30, 80},
                  false},
        RangeCase{"tracking below 10 beeps", {200, 50, 4}, RangeControl::Tracking, 200, {200, 50, 10}, true},
        RangeCase{"tracking above the draw count beeps",
                  {200, 50, 250},
                  RangeControl::Tracking,
                  200,
                  {200, 200, 200},
                  true},
        RangeCase{"end below draws to use starts the range at draw 1",
                  {40, 100, 25},
                  RangeControl::EndDraw,
                  200,
                  {40, 40, 25},
                  false},
        RangeCase{"end below 10 beeps", {5, 100, 25}, RangeControl::EndDraw, 200, {10, 10, 25}, true},
        RangeCase{"end above the draw count beeps",
                  {300, 100, 25},
                  RangeControl::EndDraw,
                  200,
                  {200, 100, 25},
                  true},
        RangeCase{"draws to use below tracking beeps",
                  {200, 20, 25},
                  RangeControl::DrawsToUse,
                  200,
                  {200, 25, 25},
                  true},
        RangeCase{"draws to use above the end draw beeps",
                  {150, 160, 25},
                  RangeControl::DrawsToUse,
                  200,
                  {150, 150, 25},
                  true},
        RangeCase{"a game of 6 draws keeps every draw within it",
                  {10, 10, 10},
                  RangeControl::EndDraw,
                  6,
                  {6, 6, 6},
                  true},
        RangeCase{"values left from before draws were erased",
                  {200, 100, 25},
                  RangeControl::DrawsToUse,
                  120,
                  {120, 100, 25},
                  false}));

TEST(StatRange, ComputationsNeverReachPastTheLastDraw) {
  // After "Erase Last Draw" the selector may still hold the old end.
  EXPECT_EQ(clampedToDraws(DrawRange{40, 30, 25}, 39), (DrawRange{39, 30, 25}));
  // The end moves to 12 and the 40 draws are cut to fit, but tracking keeps its 25.
  EXPECT_EQ(clampedToDraws(DrawRange{40, 40, 25}, 12), (DrawRange{12, 12, 25}));
  EXPECT_EQ(clampedToDraws(DrawRange{40, 30, 25}, 40), (DrawRange{40, 30, 25}));
  // Without draws the range must be empty, so a caller can test for that before it computes.
  EXPECT_TRUE(clampedToDraws(DrawRange{40, 30, 25}, 0).empty());
}
