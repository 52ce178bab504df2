// Statistics on the largest games a user could hold: a keno-style game (20 of 1 .. 80, 65,535
// draws) and a 6-of-49 game of 5,000 draws. The position build, the General Statistics refresh
// and the hot/cold report run beside the rankings and positions worded step by step
// (tests/core/StatTestGames.h), after a check that both give the same tables; the table at the
// end gives the ratios.
#include "bench/RatioReporter.h"
#include "statistics/core/Combinations.h"
#include "statistics/core/CycleLengths.h"
#include "statistics/core/DrawFigures.h"
#include "statistics/core/HotColdReport.h"
#include "statistics/core/NumberFigures.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"
#include "tests/core/StatTestGames.h"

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

// The literal steps of a refresh: both rankings, the position records and the rank hits.
struct LiteralTables {
  HotTable hot;
  ColdTable cold;
  std::vector<uint8_t> positions;
};

void literalRefresh(const GameView &game, const DrawRange &range, LiteralTables &t) {
  t.hot.mark();
  t.cold.mark();
  stattest::literalRankHot(game, range.startDraw(), range.endDraw, t.hot, 0);
  stattest::literalRankCold(game, range.startDraw(), range.endDraw, t.cold, 0);
  t.positions = stattest::literalPositions(game, range.startDraw());
  for (auto &e : t.hot.entries)
    e.rankHits = 0;
  for (auto &e : t.cold.entries)
    e.rankHits = 0;
  const size_t coldBlock = size_t(game.drawCount()) * ZEBLO_DRAW_RECORD_SIZE;
  const SetPositions pos = game.setPositions(1);
  for (unsigned j = range.startDraw(); j < range.endDraw; ++j)
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
      const size_t at = size_t(j - 1) * ZEBLO_DRAW_RECORD_SIZE + 4 + p;
      if (const unsigned r = t.positions[at])
        ++t.hot.entries[r - 1].rankHits;
      if (const unsigned r = t.positions[coldBlock + at])
        ++t.cold.entries[r - 1].rankHits;
    }
}

// Ours: the same tables through the production code, in one pass over the draws.
struct Tables {
  HotTable hot;
  ColdTable cold;
  RankPositions positions;
};

void refresh(const GameView &game, const DrawRange &range, Tables &t) {
  rankWithPositions(game, range, 0, t.hot, t.cold, t.positions);
}

bool sameTables(const GameView &game, const DrawRange &range) {
  static Tables ours;
  static LiteralTables literal;
  refresh(game, range, ours);
  literalRefresh(game, range, literal);
  const size_t bytes = literal.positions.size();
  return ours.hot.entries == literal.hot.entries && ours.cold.entries == literal.cold.entries &&
         std::equal(literal.positions.begin(), literal.positions.end(), ours.positions.hotRecords()) &&
         bytes == size_t(game.drawCount()) * 2 * ZEBLO_DRAW_RECORD_SIZE;
}

// Arguments: {game: 0 keno, 1 lotto}, {range: 0 last 100 draws, 1 all draws}, {literal}.
void BM_BuildPositions(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  if (!sameTables(game, range)) {
    state.SkipWithError("the positions and the literal steps disagree");
    return;
  }
  RankPositions positions;
  for (auto _ : state) {
    if (state.range(2))
      benchmark::DoNotOptimize(stattest::literalPositions(game, range.startDraw()).data());
    else
      benchmark::DoNotOptimize(buildPositions(game, range, positions).ok());
  }
}

// What a change of the range does for an open General Statistics dialog: both rankings, the
// positions, the rank hits and the figures of the number shown.
void BM_GeneralStatisticsRefresh(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  Tables ours;
  LiteralTables literal;
  for (auto _ : state) {
    if (state.range(2)) {
      literalRefresh(game, range, literal);
      benchmark::DoNotOptimize(computeNumberFigures(game.set(1), literal.hot, literal.cold,
                                                    FigureControl::Other, CycleType::None, {1, 1, 1}));
    } else {
      refresh(game, range, ours);
      benchmark::DoNotOptimize(computeNumberFigures(game.set(1), ours.hot, ours.cold, FigureControl::Other,
                                                    CycleType::None, {1, 1, 1}));
    }
  }
}

// A change of the Range Selector with the Total/Odd/Even dialog, the General Statistics dialog
// and the number cycle window open: the range figures, the General Statistics refresh and the
// cycle lengths the window draws (of the hottest number over the draws, and of hot rank 1 over
// the position records). The windows' own painting is not part of it.
void BM_RangeChangeRefresh(benchmark::State &state) {
  const GameView game(gameOf(int(state.range(0))).data());
  const DrawRange range = rangeOf(game, int(state.range(1)));
  const SetPositions pos = rankedPositions(game, 0);
  const auto *draws = gameOf(int(state.range(0))).data() + ZEBLO_GAME_HEADER_SIZE;
  Tables ours;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rangeFigures(game, range));
    refresh(game, range, ours);
    const NumberFigures f = computeNumberFigures(game.set(1), ours.hot, ours.cold, FigureControl::Other,
                                                 CycleType::None, {1, 1, 1});
    benchmark::DoNotOptimize(f);
    const unsigned last = game.drawCount() - 1;
    benchmark::DoNotOptimize(computeCycleLengths(draws, range.startDraw(), last, pos, f.spins.drawBoxNumber));
    benchmark::DoNotOptimize(
        computeCycleLengths(ours.positions.hotRecords(), range.startDraw(), last, pos, 1));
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
  Tables ours;
  LiteralTables literal;
  RankPositions none;
  for (auto _ : state) {
    if (state.range(2)) {
      // The literal tables, and the text written from them (without the rank marks, which
      // read the position block).
      literalRefresh(game, range, literal);
      benchmark::DoNotOptimize(
          buildHotColdReportText(game, "/tmp/KENO.ZEB", range, 0, literal.hot, literal.cold, none)
              .value->text.size());
    } else {
      benchmark::DoNotOptimize(
          buildHotColdReport(game, "/tmp/KENO.ZEB", range, 0, ours.hot, ours.cold, ours.positions)
              .value->text.size());
    }
  }
}

// {game: 0 keno, 1 lotto} x {range: 0 last 100 draws, 1 all draws}
void gamesAndRanges(benchmark::internal::Benchmark *b) {
  b->ArgNames({"lotto", "whole"})->Unit(benchmark::kMillisecond);
  for (int g : {0, 1})
    for (int w : {0, 1})
      b->Args({g, w});
}

// The same with ours and the literal steps side by side, repeated.
void withLiteral(benchmark::internal::Benchmark *b) {
  b->ArgNames({"lotto", "whole", "literal"})
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(3)
      ->ReportAggregatesOnly();
  for (int g : {0, 1})
    for (int w : {0, 1})
      for (int literal : {0, 1})
        b->Args({g, w, literal});
}

} // namespace

BENCHMARK(BM_BuildPositions)->Apply(withLiteral);
BENCHMARK(BM_RankHot)->Apply(gamesAndRanges);
BENCHMARK(BM_RankCold)->Apply(gamesAndRanges);
BENCHMARK(BM_GeneralStatisticsRefresh)->Apply(withLiteral);
BENCHMARK(BM_RangeChangeRefresh)->Apply(gamesAndRanges)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_CalculateCombinations)->ArgName("lotto")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotColdReport)->Apply(withLiteral);

ZEBLO_BENCHMARK_MAIN()
