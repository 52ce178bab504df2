#include "statistics/core/ChartFigures.h"
#include "statistics/core/HeatMaps.h"

#include "StatTestGames.h"

#include <gtest/gtest.h>

#include <cmath>

using stattest::makeGame;

namespace {

// Two of 1 .. 6 in five draws: every figure below is counted by hand from these lines.
const std::vector<uint8_t> &smallGame() {
  static const std::vector<uint8_t> image =
      makeGame({{1, 2, 1, 6}}, {{1, 2}, {2, 5}, {3, 4}, {2, 6}, {1, 5}});
  return image;
}

const zeblo::DrawRange kAllDraws{5, 5, 5};

} // namespace

TEST(ChartDistributions, BinomialBandsHoldNinetyFivePercent) {
  // Worked out with exact fractions: the lowest count with more than 2.5% at or below it, the
  // lowest with at least 97.5% at or below it.
  struct Case {
    uint32_t n;
    double p;
    zeblo::CountBand band;
  };
  const Case cases[] = {{10, 0.5, {2, 8}},        {5, 1.0 / 3, {0, 4}},   {20, 0.25, {2, 9}},
                        {100, 6.0 / 49, {6, 19}}, {1000, 0.1, {82, 119}}, {0, 0.5, {0, 0}},
                        {7, 1.0, {7, 7}},         {7, 0.0, {0, 0}}};
  for (const Case &c : cases)
    EXPECT_EQ(zeblo::binomialBand(c.n, c.p, 0.95), c.band) << c.n << " draws, p " << c.p;
}

TEST(ChartDistributions, BinomialBandOfALongHistoryIsCentredOnItsMean) {
  // 65,535 draws of 20 of 80: mean 16,383.75, deviation 110.85; the band is about 1.96
  // deviations either side and its tails are (nearly) equal.
  const zeblo::CountBand band = zeblo::binomialBand(65535, 0.25, 0.95);
  EXPECT_NEAR(band.low, 16383.75 - 1.96 * 110.85, 2.0);
  EXPECT_NEAR(band.high, 16383.75 + 1.96 * 110.85, 2.0);
}

TEST(ChartDistributions, HypergeometricChances) {
  struct Case {
    unsigned N, K, k;
    std::vector<double> chances;
  };
  const Case cases[] = {
      {6, 3, 2, {3.0 / 15, 9.0 / 15, 3.0 / 15}},
      {10, 5, 1, {0.5, 0.5}},
      // Three odd numbers among six of 1 .. 49 (25 odd): C(25,3) C(24,3) / C(49,6).
      {49,
       25,
       6,
       {134596.0 / 13983816, 1062600.0 / 13983816, 3187800.0 / 13983816, 4655200.0 / 13983816,
        3491400.0 / 13983816, 1275120.0 / 13983816, 177100.0 / 13983816}},
      {4, 4, 2, {0, 0, 1}},
      {3, 1, 4, {0, 0, 0, 0, 0}}, // more drawn than there are numbers
  };
  for (const Case &c : cases) {
    const std::vector<double> chances = zeblo::hypergeometricChances(c.N, c.K, c.k);
    ASSERT_EQ(chances.size(), c.chances.size());
    for (size_t j = 0; j < chances.size(); ++j)
      EXPECT_NEAR(chances[j], c.chances[j], 1e-12) << c.N << "/" << c.K << "/" << c.k << " j=" << j;
  }
}

TEST(ChartDistributions, SumOfARandomDraw) {
  struct Case {
    unsigned low, N, k;
    double mean, variance;
  };
  const Case cases[] = {
      {1, 5, 2, 6, 3},        // the ten pairs of 1 .. 5 sum to 3,4,5,5,6,6,7,7,8,9
      {1, 6, 2, 7, 14.0 / 3}, // 2 x (6 - 2) / 5 x 35 / 12
      {0, 10, 1, 4.5, 8.25},  // one digit: (100 - 1) / 12
      {1, 6, 6, 21, 0},       // every number drawn: always 21
      {7, 1, 1, 7, 0},        // a set of one number
      {1, 6, 0, 0, 0},
  };
  for (const Case &c : cases) {
    const zeblo::SumMoments m = zeblo::randomDrawSum(c.low, c.N, c.k);
    EXPECT_DOUBLE_EQ(m.mean, c.mean) << c.low << "/" << c.N << "/" << c.k;
    EXPECT_NEAR(m.deviation * m.deviation, c.variance, 1e-12) << c.low << "/" << c.N << "/" << c.k;
  }
}

TEST(ChartFigures, FrequencyWithExpectedCountAndBand) {
  const zeblo::GameView game(smallGame().data());
  const zeblo::FrequencyChart all = zeblo::frequencyChart(game, kAllDraws, 0);
  EXPECT_EQ(all.low, 1);
  EXPECT_EQ(all.counts, (std::vector<uint32_t>{2, 3, 1, 1, 2, 1}));
  EXPECT_EQ(all.draws, 5u);
  EXPECT_DOUBLE_EQ(all.expected, 5.0 * 2 / 6);
  EXPECT_EQ(all.band, (zeblo::CountBand{0, 4})); // Binomial(5, 1/3)
  // Draws 3 and 4 only.
  const zeblo::FrequencyChart part = zeblo::frequencyChart(game, {4, 2, 2}, 0);
  EXPECT_EQ(part.counts, (std::vector<uint32_t>{0, 1, 1, 1, 0, 1}));
  EXPECT_EQ(part.draws, 2u);
}

TEST(ChartFigures, GapsPerNumber) {
  // Current gap: draws since the number was last drawn; longest: the longest run without it,
  // the current one included; average: draws / (appearances, one more while it is out).
  const zeblo::GameView game(smallGame().data());
  const zeblo::GapChart chart = zeblo::gapChart(game, kAllDraws, 0);
  struct Gaps {
    uint32_t last, max, average;
  };
  const Gaps expected[] = {{0, 3, 2}, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}, {0, 2, 2}, {1, 3, 2}};
  ASSERT_EQ(chart.gaps.size(), 6u);
  for (unsigned i = 0; i < 6; ++i) {
    EXPECT_EQ(chart.gaps[i].number, i + 1);
    EXPECT_EQ(chart.gaps[i].lastGap, expected[i].last) << "number " << i + 1;
    EXPECT_EQ(chart.gaps[i].maxGap, expected[i].max) << "number " << i + 1;
    EXPECT_EQ(chart.gaps[i].averageGap, expected[i].average) << "number " << i + 1;
  }
}

TEST(ChartFigures, SumsPerDrawWithTheirChanceMoments) {
  const zeblo::GameView game(smallGame().data());
  const zeblo::SumChart chart = zeblo::sumChart(game, kAllDraws, 0);
  EXPECT_EQ(chart.firstDraw, 1u);
  EXPECT_EQ(chart.sums, (std::vector<uint32_t>{3, 7, 7, 8, 6}));
  EXPECT_DOUBLE_EQ(chart.chance.mean, 7);
  EXPECT_NEAR(chart.chance.deviation, std::sqrt(14.0 / 3), 1e-12);
  const zeblo::SumChart last = zeblo::sumChart(game, {5, 2, 2}, 0);
  EXPECT_EQ(last.firstDraw, 4u);
  EXPECT_EQ(last.sums, (std::vector<uint32_t>{8, 6}));
}

TEST(ChartFigures, OddAndLowCountsBesideTheirExpectations) {
  // Odd: 1 3 5; low: 1 2 3. Draws by odd count: 2,6 -> 0; 1,2 2,5 3,4 -> 1; 1,5 -> 2.
  // By low count: 1,2 -> 2, every other draw 1. Chance of 0/1/2 of a class of 3 in 2 of 6: 3/15, 9/15, 3/15.
  const zeblo::GameView game(smallGame().data());
  struct Case {
    zeblo::SplitChart chart;
    std::vector<uint32_t> draws;
  };
  const Case cases[] = {{zeblo::oddCountChart(game, kAllDraws, 0), {1, 3, 1}},
                        {zeblo::lowCountChart(game, kAllDraws, 0), {0, 4, 1}}};
  for (const Case &c : cases) {
    EXPECT_EQ(c.chart.draws, c.draws);
    ASSERT_EQ(c.chart.expected.size(), 3u);
    EXPECT_NEAR(c.chart.expected[0], 1, 1e-12);
    EXPECT_NEAR(c.chart.expected[1], 3, 1e-12);
    EXPECT_NEAR(c.chart.expected[2], 1, 1e-12);
  }
}

TEST(ChartFigures, LowHalfAndOddNumbersOfUnevenSets) {
  // 1 .. 49: low 1 .. 24, 25 odd; 0 .. 8: low 0 .. 3, 4 odd. One draw holding every class once.
  const auto fortyNine = makeGame({{1, 6, 1, 49}}, {{1, 24, 25, 26, 48, 49}});
  const auto zeroToEight = makeGame({{1, 2, 0, 8}}, {{3, 4}});
  const zeblo::GameView a(fortyNine.data()), b(zeroToEight.data());
  EXPECT_EQ(zeblo::lowHalfEnd(a.set(1)), 25);
  EXPECT_EQ(zeblo::lowHalfEnd(b.set(1)), 4);
  EXPECT_EQ(zeblo::lowCountChart(a, {1, 1, 1}, 0).draws[2], 1u);
  EXPECT_EQ(zeblo::oddCountChart(a, {1, 1, 1}, 0).draws[3], 1u);
  EXPECT_EQ(zeblo::lowCountChart(b, {1, 1, 1}, 0).draws[1], 1u);
  // 25 of 49 odd: the chance of six odd numbers is C(25,6) / C(49,6).
  EXPECT_NEAR(zeblo::oddCountChart(a, {1, 1, 1}, 0).expected[6], 177100.0 / 13983816, 1e-12);
  // 4 of 9 odd (1 3 5 7): none odd in two is C(5,2) / C(9,2).
  EXPECT_NEAR(zeblo::oddCountChart(b, {1, 1, 1}, 0).expected[0], 10.0 / 36, 1e-12);
}

TEST(ChartFigures, HeatMapsOfPositionsAndPairs) {
  const zeblo::GameView game(smallGame().data());
  const zeblo::HeatMap positions = zeblo::positionHeatMap(game, kAllDraws, 0);
  ASSERT_EQ(positions.rows, 6u);
  ASSERT_EQ(positions.columns, 2u);
  EXPECT_EQ(positions.cells, (std::vector<uint32_t>{2, 0, 2, 1, 1, 0, 0, 1, 0, 2, 0, 1}));
  EXPECT_EQ(positions.largest, 2u);

  const zeblo::HeatMap pairs = zeblo::pairMatrix(game, kAllDraws, 0);
  ASSERT_EQ(pairs.rows, 6u);
  ASSERT_EQ(pairs.columns, 6u);
  const std::pair<unsigned, unsigned> together[] = {{1, 2}, {2, 5}, {3, 4}, {2, 6}, {1, 5}};
  uint32_t total = 0;
  for (uint32_t cell : pairs.cells)
    total += cell;
  EXPECT_EQ(total, 10u); // five pairs, each twice
  for (auto [a, b] : together) {
    EXPECT_EQ(pairs.at(a - 1, b - 1), 1u) << a << "-" << b;
    EXPECT_EQ(pairs.at(b - 1, a - 1), 1u) << b << "-" << a;
  }
  EXPECT_EQ(pairs.largest, 1u);
}

TEST(ChartFigures, NumbersOutsideTheSetAndRepeatsAreLeftOut) {
  // A draw accepted with 7 out of range and a repeated 2 adds only the 2, once per pair.
  const auto image = makeGame({{1, 3, 1, 6}}, {{2, 2, 7}});
  const zeblo::GameView game(image.data());
  EXPECT_EQ(zeblo::frequencyChart(game, {1, 1, 1}, 0).counts, (std::vector<uint32_t>{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(zeblo::pairMatrix(game, {1, 1, 1}, 0).largest, 0u);
  EXPECT_EQ(zeblo::positionHeatMap(game, {1, 1, 1}, 0).at(1, 1), 1u);
}

TEST(ChartFigures, EmptyRangesAndMissingSets) {
  const zeblo::GameView game(smallGame().data());
  const zeblo::DrawRange none{0, 0, 0};
  EXPECT_EQ(zeblo::frequencyChart(game, none, 0).counts, (std::vector<uint32_t>(6, 0)));
  EXPECT_TRUE(zeblo::sumChart(game, none, 0).sums.empty());
  EXPECT_EQ(zeblo::oddCountChart(game, none, 0).draws, (std::vector<uint32_t>{0, 0, 0}));
  EXPECT_TRUE(zeblo::frequencyChart(game, kAllDraws, 1).counts.empty());
  EXPECT_TRUE(zeblo::gapChart(game, kAllDraws, 1).gaps.empty());
  EXPECT_TRUE(zeblo::pairMatrix(game, kAllDraws, 1).cells.empty());
  // A range past the last draw is counted up to it.
  EXPECT_EQ(zeblo::sumChart(game, {9, 9, 9}, 0).sums.size(), 5u);
}

TEST(ChartFigures, DigitGamesChartEachCageAndTheirSum) {
  const auto pick3 = makeGame({{1, 1, 0, 9}, {2, 1, 0, 9}, {3, 1, 0, 9}}, {{1, 4, 7}, {0, 9, 9}});
  const auto bonus = makeGame({{1, 6, 1, 49}, {1, 1, 1, 49}}, {{1, 2, 3, 4, 5, 6, 7}});
  const auto oneCage = makeGame({{1, 1, 0, 9}}, {{1}});
  const zeblo::GameView game(pick3.data());
  EXPECT_TRUE(zeblo::digitGame(game));
  EXPECT_FALSE(zeblo::digitGame(zeblo::GameView(bonus.data())));
  EXPECT_FALSE(zeblo::digitGame(zeblo::GameView(oneCage.data())));
  const zeblo::DrawRange both{2, 2, 2};
  EXPECT_EQ(zeblo::frequencyChart(game, both, 2).counts,
            (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
  EXPECT_DOUBLE_EQ(zeblo::frequencyChart(game, both, 2).expected, 0.2);
  const zeblo::SumChart sums = zeblo::digitSumChart(game, both);
  EXPECT_EQ(sums.sums, (std::vector<uint32_t>{12, 18}));
  EXPECT_DOUBLE_EQ(sums.chance.mean, 13.5);
  EXPECT_NEAR(sums.chance.deviation, std::sqrt(3 * 8.25), 1e-12);
}
