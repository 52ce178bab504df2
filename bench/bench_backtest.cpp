// Speed of the back-test: 100 tickets of a 6-of-49 lotto over 1,000 draws beside 1,000 random
// ticket sets of the same size run over the same draws (100 million ticket checks by the
// engine), which should take less than 5 s on one core; and the strategy back-test, walked
// forward, of 10 tickets a draw from the 12 hottest numbers over the same draws beside 100 runs
// of random tickets. Each figure checks what it made: every check counted once, the wins of the
// random sets around what chance gives.
//
// With ZEBLO_BENCH_SHORT set (the CTest entry), small cases run once each: the checks of the
// figures without their times.
#include "bench/RatioReporter.h"
#include "bench/ShortForm.h"
#include "engine/ZebloEngine.h"
#include "playbox/core/BackTest.h"
#include "statistics/core/WalkForward.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace zeblo;

bool anyFailed = false;

uint32_t engineCompare(const TicketFileImage *image, const GameHeader *game, CompareResult *results,
                       uint32_t minimumHits, uint32_t endDraw, uint32_t startDraw, uint32_t mode) {
  return TicketCompare(nullptr, image, game, results, minimumHits, endDraw, startDraw, mode);
}

// A 6-of-49 lotto with `draws` draws of a seeded generator.
std::vector<uint8_t> lottoGame(unsigned draws) {
  std::vector<uint8_t> game(ZEBLO_GAME_HEADER_SIZE, 0);
  auto &header = *reinterpret_cast<GameHeader *>(game.data());
  header.headerSize = ZEBLO_GAME_HEADER_SIZE;
  header.setCount = 1;
  header.sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  SeededDraw random(2024);
  const CagePools pools = fullRangePools(GameView(game.data()));
  for (unsigned d = 0; d < draws; ++d) {
    TicketRecord drawn = drawTicket(GameView(game.data()), 6, pools, random);
    DrawRecord record{};
    record.year = 2000;
    record.month = 1;
    record.day = 1;
    std::copy(drawn.picks, drawn.picks + 6, record.drawnNumbers);
    const auto *raw = reinterpret_cast<const uint8_t *>(&record);
    game.insert(game.end(), raw, raw + sizeof record);
  }
  reinterpret_cast<GameHeader *>(game.data())->drawCount = uint16_t(draws);
  return game;
}

// The figures are sound: every check counted once, and chance's wins inside the random band.
void check(benchmark::State &state, const Outcome<BackTestResult> &result, uint64_t checks) {
  if (!result.ok() || result.value->pairs != checks ||
      result.value->wins.expected < result.value->wins.bandLow ||
      result.value->wins.expected > result.value->wins.bandHigh) {
    anyFailed = true;
    state.SkipWithError("the back-test's figures are wrong");
  }
}

void BM_BackTest(benchmark::State &state, unsigned tickets, unsigned draws, unsigned sets) {
  std::vector<uint8_t> game = lottoGame(draws);
  GameView view(game.data());
  SeededDraw random(7);
  TicketImage image =
      comparisonImage(drawTicketSet(view, std::vector<uint8_t>(tickets, 6), fullRangePools(view), random));
  BackTestRequest request{1, draws, Plain, sets, 1, 3};
  for (auto _ : state) {
    Outcome<BackTestResult> result = runBackTest(view, image, request, engineCompare);
    check(state, result, uint64_t(tickets) * draws);
  }
  state.counters["checks"] = double(tickets) * draws * (sets + 1);
}

void BM_StrategyBackTest(benchmark::State &state, unsigned tickets, unsigned draws, unsigned runs) {
  std::vector<uint8_t> game = lottoGame(draws);
  StrategyRequest request;
  request.numbers = 12;
  request.tickets = tickets;
  request.count = 6;
  request.startDraw = 2;
  request.endDraw = draws;
  request.randomRuns = runs;
  for (auto _ : state) {
    Outcome<BackTestResult> result = runStrategyBackTest(GameView(game.data()), request, engineCompare);
    check(state, result, uint64_t(tickets) * (draws - 1));
  }
  state.counters["checks"] = double(tickets) * (draws - 1) * (runs + 1);
}

std::string sizes(unsigned tickets, unsigned draws, unsigned sets) {
  return std::to_string(tickets) + "x" + std::to_string(draws) + "x" + std::to_string(sets);
}

void registerFigures(bool shortForm) {
  const unsigned draws = shortForm ? 100 : 1000, sets = shortForm ? 50 : 1000, runs = shortForm ? 10 : 100;
  auto *backTest = benchmark::RegisterBenchmark(("BM_BackTest/" + sizes(100, draws, sets)).c_str(),
                                                BM_BackTest, 100u, draws, sets);
  auto *strategy = benchmark::RegisterBenchmark(("BM_StrategyBackTest/" + sizes(10, draws, runs)).c_str(),
                                                BM_StrategyBackTest, 10u, draws, runs);
  for (benchmark::internal::Benchmark *b : {backTest, strategy})
    bench::timeInForm(b, shortForm);
}

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  registerFigures(bench::shortFormWanted());
  zeblo::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return anyFailed ? 1 : 0;
}
