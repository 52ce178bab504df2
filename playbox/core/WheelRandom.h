// The random numbers of the wheel search. std::mt19937_64 gives the same sequence everywhere;
// the draws from it are written out here (the standard library's distributions differ between
// implementations), so that a seed gives the same wheel on every build.
#pragma once

#include <cstdint>
#include <random>

namespace zeblo {

class WheelRandom {
public:
  explicit WheelRandom(uint64_t seed) : engine_(seed) {}

  // Uniform in 0 .. n-1 (n > 0), by rejection of the short last stretch of the engine's range.
  uint64_t below(uint64_t n) {
    const uint64_t threshold = (~n + 1) % n; // 2^64 mod n
    for (;;) {
      const uint64_t r = engine_();
      if (r >= threshold)
        return r % n;
    }
  }

  // Uniform in [0, 1) with 53 bits.
  double unit() { return double(engine_() >> 11) * 0x1.0p-53; }

private:
  std::mt19937_64 engine_;
};

} // namespace zeblo
