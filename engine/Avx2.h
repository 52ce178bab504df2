// The faster instructions the scans are built for besides the baseline processor: AVX2 with
// the bit instructions of the same processors (BMI1 and BMI2 for one-instruction shifts and
// lowest-bit clears, POPCNT). A function marked ZEBLO_AVX2 is called only where hasAvx2().
#pragma once

#define ZEBLO_AVX2 gnu::target("avx2,bmi,bmi2,popcnt")

namespace zeblo::engine {

inline bool hasAvx2() {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  return avx2;
#else
  return false;
#endif
}

} // namespace zeblo::engine
