// The two forms of a benchmark: its full figures, or, with ZEBLO_BENCH_SHORT set (CTest and CI),
// small cases run once, which still check what they measure.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace zeblo::bench {

inline bool shortFormWanted() {
  const char *value = std::getenv("ZEBLO_BENCH_SHORT");
  return value != nullptr && *value != '\0';
}

// Milliseconds; once in the short form, else the median of three.
inline void timeInForm(benchmark::internal::Benchmark *benchmark, bool shortForm) {
  benchmark->Unit(benchmark::kMillisecond);
  if (shortForm)
    benchmark->Iterations(1);
  else
    benchmark->Repetitions(3)->ReportAggregatesOnly();
}

} // namespace zeblo::bench
