// The figures of the charts on the largest game a user could hold: a keno-style game (20 of
// 1 .. 80, 65,535 draws) over its whole range. A chart must open within 100 ms; "every chart" is
// what a window computes when the range, the set or the game changes. The counts are checked
// against their sums before anything is timed.
#include "statistics/core/ChartFigures.h"
#include "statistics/core/HeatMaps.h"
#include "tests/core/StatTestGames.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>

using namespace zeblo;

namespace {

// The draw count of a game is stored in 16 bits, so 65,535 is the most it can hold.
constexpr unsigned kDraws = 65535, kDrawn = 20;

// Built on the first call and kept until the program ends, so views into its data stay valid. The
// fixed seed gives every run the same draws.
const std::vector<uint8_t> &keno() {
  static const std::vector<uint8_t> image = [] {
    std::mt19937 rng(1994);
    return stattest::randomGame(rng, kDraws, kDrawn, 1, 80);
  }();
  return image;
}

GameView kenoView() { return GameView(keno().data()); }
DrawRange wholeRange() { return {kDraws, kDraws, 25}; }

// The type of the start value is the type accumulate adds in, so the sum is 64 bits wide although
// the counts are 32.
uint64_t total(const std::vector<uint32_t> &values) {
  return std::accumulate(values.begin(), values.end(), uint64_t(0));
}

// Every number of every draw is counted once, every pair of a draw twice.
bool countsAddUp() {
  const GameView game = kenoView();
  // 65,535 * 20 = 1,310,700 numbers; each of them meets the 19 others of its draw, which makes
  // 24,903,300 pair counts.
  const uint64_t numbers = uint64_t(kDraws) * kDrawn, pairs = uint64_t(kDraws) * kDrawn * (kDrawn - 1);
  // Each draw has exactly one odd count and one sum, so these two charts must account for kDraws
  // draws.
  return total(frequencyChart(game, wholeRange(), 0).counts) == numbers &&
         total(positionHeatMap(game, wholeRange(), 0).cells) == numbers &&
         total(pairMatrix(game, wholeRange(), 0).cells) == pairs &&
         total(oddCountChart(game, wholeRange(), 0).draws) == kDraws &&
         sumChart(game, wholeRange(), 0).sums.size() == kDraws;
}

// DoNotOptimize keeps the compiler from dropping a chart whose result nobody reads; the other
// benchmarks use it for the same reason.
void BM_Frequency(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(frequencyChart(kenoView(), wholeRange(), 0));
}
void BM_Gaps(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(gapChart(kenoView(), wholeRange(), 0));
}
void BM_Sums(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(sumChart(kenoView(), wholeRange(), 0));
}
// Both charts are made in one iteration, so the reported time is that of the two together.
void BM_OddAndLowCounts(benchmark::State &state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(oddCountChart(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(lowCountChart(kenoView(), wholeRange(), 0));
  }
}
void BM_PositionHeatMap(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(positionHeatMap(kenoView(), wholeRange(), 0));
}
void BM_PairMatrix(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(pairMatrix(kenoView(), wholeRange(), 0));
}
// One iteration makes all seven charts in turn, so its time should be near the sum of the figures
// above.
void BM_EveryChart(benchmark::State &state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(frequencyChart(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(gapChart(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(sumChart(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(oddCountChart(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(lowCountChart(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(positionHeatMap(kenoView(), wholeRange(), 0));
    benchmark::DoNotOptimize(pairMatrix(kenoView(), wholeRange(), 0));
  }
}

// These lines only register the benchmarks, before main starts; they run in
// RunSpecifiedBenchmarks.
BENCHMARK(BM_Frequency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddAndLowCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionHeatMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  // This check also builds the game, which keeps the cost of making it out of the first
  // benchmark's time. Wrong counts end the program before anything is timed.
  if (!countsAddUp()) {
    std::fprintf(stderr, "bench_charts: the chart counts do not add up\n");
    return EXIT_FAILURE;
  }
  // Initialize takes the flags it knows out of argv, so whatever option is left over is reported
  // as unrecognized and ends the run.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
