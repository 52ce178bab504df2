// How small the wheels of the search come out: coverings of tickets of 6 numbers over 10 to 20
// numbers, for 3, 4 and 5 of the drawn numbers ("t if t"), each searched on one core for at most
// 30 seconds. Each row gives the size found, the lower bound, the best size published in the
// covering tables where it is quoted here, and the seconds taken; every wheel is proved, and a
// wheel that fails its proof fails the run.
//
// With ZEBLO_BENCH_SHORT set (the CTest entry), three small cases with 5 seconds each.
#include "bench/ShortForm.h"
#include "playbox/core/Wheel.h"
#include "playbox/core/WheelCheck.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace zeblo;

namespace {

bool anyFailed = false;

// Best sizes published for C(v, 6, t), keyed by (v, t): the ones quoted with the task.
const std::map<std::pair<unsigned, unsigned>, unsigned> kPublished = {
    {{12, 3}, 15}, {{14, 4}, 80}, {{16, 5}, 808}, {{12, 5}, 132}};

void BM_Wheel(benchmark::State &state, WheelShape shape, double seconds) {
  WheelResult wheel;
  for (auto _ : state) {
    WheelOptions options;
    options.seconds = seconds;
    options.effort = 2000; // the clock, not the effort, ends the larger cases
    wheel = findWheel(shape, options);
  }
  if (!wheel.proved || !isProvedWheel(shape, wheel.tickets)) {
    anyFailed = true;
    state.SkipWithError("the wheel does not keep its guarantee");
    return;
  }
  state.counters["size"] = double(wheel.tickets.size());
  state.counters["lower_bound"] = double(wheel.lowerBound);
  auto published = kPublished.find({shape.v, shape.t});
  state.counters["published"] = published == kPublished.end() ? 0 : published->second;
  state.counters["seconds"] = wheel.seconds;
}

void registerCases(bool shortForm) {
  const unsigned k = 6;
  const double seconds = shortForm ? 5 : 30;
  const std::tuple<unsigned, unsigned> shortCases[] = {{10, 3}, {12, 5}, {11, 4}};
  std::vector<std::tuple<unsigned, unsigned>> cases(std::begin(shortCases), std::end(shortCases));
  if (!shortForm) {
    cases.clear();
    for (unsigned t = 3; t <= 5; ++t)
      for (unsigned v = 10; v <= 20; ++v)
        cases.emplace_back(v, t);
  }
  for (auto [v, t] : cases) {
    const WheelShape shape{v, k, t, t};
    const std::string name = "BM_Wheel/C(" + std::to_string(v) + ",6," + std::to_string(t) + ")";
    benchmark::RegisterBenchmark(name.c_str(), BM_Wheel, shape, seconds)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
  }
}

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  registerCases(zeblo::bench::shortFormWanted());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return anyFailed ? 1 : 0;
}
