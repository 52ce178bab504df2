// Statistics on the largest games a user could hold: a keno-style game (20 of 1 .. 80, 65,535
// draws) and a 6-of-49 game of 5,000 draws.
#include "statistics/core/Combinations.h"
#include "statistics/core/DrawFigures.h"
#include "statistics/core/HotColdReport.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using namespace zeblo;

namespace {

std::vector<uint8_t> makeGame(unsigned draws, uint8_t drawn, uint8_t high) {
  std::vector<uint8_t> image(ZEBLO_GAME_HEADER_SIZE + size_t(ZEBLO_DRAW_RECORD_SIZE) * draws);
  GameHeader header{};
  header.headerSize = ZEBLO_GAME_HEADER_SIZE;
  header.setCount = 1;
  header.drawCount = uint16_t(draws);
  header.sets[0] = {1, drawn, 1, high, 1, drawn};
  std::memcpy(header.signature, ZEBLO_GAME_SIGNATURE, 12);
  std::memcpy(image.data(), &header, sizeof header);
  std::mt19937 rng(1994);
  std::vector<uint8_t> pool(high);
  for (unsigned n = 0; n < high; ++n)
    pool[n] = uint8_t(n + 1);
  for (unsigned k = 0; k < draws; ++k) {
    std::shuffle(pool.begin(), pool.end(), rng);
    DrawRecord d{2000, 1, 1, {}};
    std::copy_n(pool.begin(), drawn, d.drawnNumbers);
    std::memcpy(image.data() + ZEBLO_GAME_HEADER_SIZE + size_t(ZEBLO_DRAW_RECORD_SIZE) * k, &d, sizeof d);
  }
  return image;
}

const std::vector<uint8_t> &keno() {
  static const auto image = makeGame(65535, 20, 80);
  return image;
}
const std::vector<uint8_t> &lotto() {
  static const auto image = makeGame(5000, 6, 49);
  return image;
}
const std::vector<uint8_t> &gameOf(int which) { return which == 0 ? keno() : lotto(); }

// Range argument: 0 = the default last 100 draws, 1 = every draw.
DrawRange rangeOf(const GameView &game, int whole) {
  DrawRange r = defaultDrawRange(game.drawCount());
  if (whole)
    r.drawsToUse = game.drawCount();
  return r;
}

void BM_BuildPositions(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  RankPositions positions;
  for (auto _ : state)
    benchmark::DoNotOptimize(buildPositions(game, range, positions).ok());
}

// What a change of the range does for an open General Statistics dialog: both rankings, the
// positions, the rank hits and the figures of one number, plus the Total/Odd/Even averages.
void BM_GeneralStatisticsRefresh(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  RankPositions positions;
  HotTable hot;
  ColdTable cold;
  for (auto _ : state) {
    hot.mark();
    cold.mark();
    rankHot(game, range.startDraw(), range.endDraw, hot, 0);
    rankCold(game, range.startDraw(), range.endDraw, cold, 0);
    buildPositions(game, range, positions);
    countRankHits(game, range, 0, positions, hot, cold);
    benchmark::DoNotOptimize(
        computeNumberFigures(game.set(1), hot, cold, FigureControl::Other, CycleType::None, {1, 1, 1}));
    benchmark::DoNotOptimize(rangeFigures(game, range));
  }
}

void BM_RankHot(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  HotTable hot;
  for (auto _ : state) {
    hot.mark();
    rankHot(game, range.startDraw(), range.endDraw, hot, 0);
    benchmark::DoNotOptimize(hot.entries[0].hits);
  }
}

void BM_RankCold(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  ColdTable cold;
  for (auto _ : state) {
    cold.mark();
    rankCold(game, range.startDraw(), range.endDraw, cold, 0);
    benchmark::DoNotOptimize(cold.entries[0].lastGap);
  }
}

void BM_CalculateCombinations(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  DrawRange range{game.drawCount(), 1000, 25};
  for (auto _ : state)
    benchmark::DoNotOptimize(calculateCombinations(game, range, 3).results.size());
}

void BM_HotColdReport(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  RankPositions positions;
  HotTable hot;
  ColdTable cold;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        buildHotColdReport(game, "/tmp/KENO.ZEB", range, 0, hot, cold, positions).value->text.size());
}

// {game: 0 keno, 1 lotto} x {range: 0 last 100 draws, 1 all draws}
void gamesAndRanges(benchmark::internal::Benchmark *b) {
  b->ArgNames({"lotto", "whole"})->Unit(benchmark::kMillisecond);
  for (int g : {0, 1})
    for (int w : {0, 1})
      b->Args({g, w});
}

} // namespace

BENCHMARK(BM_BuildPositions)->Apply(gamesAndRanges);
BENCHMARK(BM_RankHot)->Apply(gamesAndRanges);
BENCHMARK(BM_RankCold)->Apply(gamesAndRanges);
BENCHMARK(BM_GeneralStatisticsRefresh)->Apply(gamesAndRanges);
BENCHMARK(BM_CalculateCombinations)->ArgName("lotto")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotColdReport)->Apply(gamesAndRanges);

BENCHMARK_MAIN();
