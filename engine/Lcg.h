// The linear congruential generator of the ticket engine and the Bucket: the same seed gives
// the same tickets on every machine, unlike the C library's rand().
#pragma once

#include <cstdint>

namespace zeblo {

class Lcg {
public:
  static constexpr int kMax = 0x7FFF;

  void seed(uint32_t seed) { state_ = seed; }
  // state = state * 1103515245 + 12345 (mod 2^32); the result is bits 16 to 30.
  int next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }
  uint32_t state() const { return state_; }

private:
  uint32_t state_ = 1;
};

} // namespace zeblo
