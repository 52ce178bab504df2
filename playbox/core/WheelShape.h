// The shape of a wheel and the bit-mask vocabulary its search, check and bounds share: the v
// numbers of the wheel are the points 0 .. v-1, a ticket is a k-point mask and the draws the
// guarantee speaks of are the m-point masks ("targets"). A ticket covers a target when they
// share at least t points.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeblo {

using PointMask = uint64_t;

inline constexpr unsigned kMaxWheelNumbers = 64;

struct WheelShape {
  unsigned v = 0; // the numbers of the wheel
  unsigned k = 0; // the numbers of a ticket
  unsigned t = 0; // the numbers the guarantee promises on one ticket...
  unsigned m = 0; // ...when this many drawn numbers are among the v
};

// Why the shape cannot be a wheel (t < 1, t > m, m > k, k > v or v > 64); nothing when it can.
std::optional<std::string> wheelShapeError(const WheelShape &shape);

// The number of points of a mask, by adding bits in parallel: the build targets processors
// without a population count instruction, where std::popcount becomes a slower library call.
inline unsigned pointCount(PointMask mask) {
  mask -= (mask >> 1) & 0x5555555555555555U;
  mask = (mask & 0x3333333333333333U) + ((mask >> 2) & 0x3333333333333333U);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0FU;
  return unsigned((mask * 0x0101010101010101U) >> 56);
}
inline bool covers(PointMask ticket, PointMask target, unsigned t) {
  return pointCount(ticket & target) >= t;
}

// The mask of the points 0 .. n-1.
inline PointMask lowPoints(unsigned n) { return n >= 64 ? ~PointMask(0) : (PointMask(1) << n) - 1; }

// The next mask with as many points in colex order (Gosper's rule); mask must not be the last one.
inline PointMask nextCombination(PointMask mask) {
  const PointMask lowest = mask & (~mask + 1);
  const PointMask ripple = mask + lowest;
  return (((ripple ^ mask) >> 2) / lowest) | ripple;
}

// Calls visit(mask) for every r-point subset of the points 0 .. n-1 (r <= n <= 64), in colex
// order, so that the i-th call has colex rank i.
template <class Visit> void forEachCombination(unsigned n, unsigned r, Visit &&visit) {
  PointMask mask = lowPoints(r);
  const PointMask last = r == 0 ? 0 : mask << (n - r);
  for (;;) {
    visit(mask);
    if (mask == last)
      return;
    mask = nextCombination(mask);
  }
}

// Calls visit(mask) for every r-point subset of the points of `from`.
template <class Visit> void forEachSubset(PointMask from, unsigned r, Visit &&visit) {
  std::array<unsigned, 64> points{};
  unsigned n = 0;
  for (; from; from &= from - 1)
    points[n++] = unsigned(std::countr_zero(from));
  if (r > n)
    return;
  forEachCombination(n, r, [&](PointMask chosen) {
    PointMask subset = 0;
    for (; chosen; chosen &= chosen - 1)
      subset |= PointMask(1) << points[unsigned(std::countr_zero(chosen))];
    visit(subset);
  });
}

// The points of a mask in ascending order.
std::vector<unsigned> pointsOf(PointMask mask);

} // namespace zeblo
