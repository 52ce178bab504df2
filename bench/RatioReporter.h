// The console report plus, at the end, every figure beside its literal baseline: benchmarks
// whose names differ only in the argument "literal:0" (ours) and "literal:1" (the rules applied
// step by step) are paired, and the table shows both times and how many times faster ours is;
// figures without a literal baseline are listed with their own time.
// With repetitions the medians are compared. Both sides of a pair run in the same process, one
// after the other, and their processor times (not the wall-clock times, which other programs on
// a busy machine stretch) are compared.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zeblo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (run.error_occurred || !(median || single))
        continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty())
        name += "/" + run.run_name.args;
      const bool literal = take(name, "literal:1");
      take(name, "literal:0"); // a figure without a literal baseline is listed alone
      Pair &pair = pairs_[name];
      if (pair.order == 0)
        pair.order = ++seen_;
      (literal ? pair.literal : pair.ours) = run.GetAdjustedCPUTime() * toMilliseconds(run.time_unit);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::vector<std::pair<int, std::string>> order;
    for (const auto &[name, pair] : pairs_)
      order.emplace_back(pair.order, name);
    std::sort(order.begin(), order.end());
    std::printf("\n%-52s %12s %12s %9s\n", "figure", "ours cpu ms", "literal ms", "ratio");
    for (const auto &[index, name] : order) {
      const Pair &p = pairs_[name];
      if (p.ours > 0 && p.literal > 0)
        std::printf("%-52s %12.3f %12.3f %8.1fx\n", name.c_str(), p.ours, p.literal, p.literal / p.ours);
      else
        std::printf("%-52s %12.3f %12s %9s\n", name.c_str(), p.ours, "-", "-");
    }
    std::fflush(stdout);
  }

private:
  struct Pair {
    int order = 0;
    double ours = 0, literal = 0;
  };

  // Removes "/arg" (or "arg" at the start) from name; false when it is not there.
  static bool take(std::string &name, const std::string &arg) {
    const size_t at = name.find("/" + arg);
    if (at == std::string::npos)
      return false;
    name.erase(at, arg.size() + 1);
    return true;
  }

  static double toMilliseconds(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
      return 1e-6;
    case benchmark::kMicrosecond:
      return 1e-3;
    case benchmark::kMillisecond:
      return 1;
    case benchmark::kSecond:
      return 1e3;
    }
    return 1;
  }

  std::map<std::string, Pair> pairs_;
  int seen_ = 0;
};

} // namespace zeblo::bench

// BENCHMARK_MAIN with the ratio table at the end.
#define ZEBLO_BENCHMARK_MAIN()                                                                               \
  int main(int argc, char **argv) {                                                                          \
    benchmark::Initialize(&argc, argv);                                                                      \
    if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                  \
      return 1;                                                                                              \
    zeblo::bench::RatioReporter reporter;                                                                    \
    benchmark::RunSpecifiedBenchmarks(&reporter);                                                            \
    benchmark::Shutdown();                                                                                   \
    return 0;                                                                                                \
  }
