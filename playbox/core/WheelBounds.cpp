/*
 * Counts point subsets exactly with Pascal triangles and turns the counts into a least wheel size
 * and a draw chance. Two tables serve this, 64-bit up to n = 64 and 128-bit up to n = 128, each
 * built on the first call that needs it and constant afterwards. Their indices are not checked, so
 * n must stay within these limits.
 */
#include "playbox/core/WheelBounds.h"

#include <algorithm>
#include <array>

namespace zeblo {

namespace {

// Whole numbers wide enough for C(128, 64).
__extension__ using Wide = unsigned __int128;

template <class Number, unsigned N> struct PascalTriangle {
  std::array<std::array<Number, N + 1>, N + 1> rows{};
  constexpr PascalTriangle() {
    for (unsigned n = 0; n <= N; ++n) {
      rows[n][0] = 1;
      for (unsigned r = 1; r <= n; ++r)
        rows[n][r] = rows[n - 1][r - 1] + (r < n ? rows[n - 1][r] : 0);
    }
  }
  Number operator()(unsigned n, unsigned r) const { return r > n ? 0 : rows[n][r]; }
};

const PascalTriangle<uint64_t, kMaxWheelNumbers> &smallBinomials() {
  static const PascalTriangle<uint64_t, kMaxWheelNumbers> table;
  return table;
}

const PascalTriangle<Wide, 128> &wideBinomials() {
  static const PascalTriangle<Wide, 128> table;
  return table;
}

// ceil(a * x / b) for x * a below 2^64 in the result's range: split x by b first so that the
// product never holds more than the result does.
uint64_t ceilScaled(uint64_t x, uint64_t a, uint64_t b) { return (x / b) * a + ((x % b) * a + b - 1) / b; }

} // namespace

uint64_t binomial(unsigned n, unsigned r) { return smallBinomials()(n, r); }

uint64_t schoenheimBound(unsigned v, unsigned k, unsigned t) {
  uint64_t bound = 1;
  // Runs from the innermost factor outwards, since each rounded result feeds the next: v = 7, k =
  // 3, t = 2 gives ceil(1*6/2) = 3, then ceil(3*7/3) = 7.
  for (unsigned i = t; i-- > 0;)
    bound = ceilScaled(bound, v - i, k - i);
  return bound;
}

uint64_t targetsPerTicket(const WheelShape &shape) {
  uint64_t count = 0;
  for (unsigned i = shape.t; i <= std::min(shape.k, shape.m); ++i)
    count += binomial(shape.k, i) * binomial(shape.v - shape.k, shape.m - i);
  return count;
}

uint64_t wheelLowerBound(const WheelShape &shape) {
  if (shape.m == shape.t)
    return schoenheimBound(shape.v, shape.k, shape.t);
  // Not 0 for a valid shape: m <= k makes the term i = m at least 1.
  const uint64_t perTicket = targetsPerTicket(shape);
  uint64_t bound = (binomial(shape.v, shape.m) + perTicket - 1) / perTicket;
  // With v = 10, k = 3, m = 2 the count gives ceil(45/24) = 2, but this gives ceil(9/3) = 3, which
  // stands.
  if (shape.t == 1)
    bound = std::max<uint64_t>(bound, (shape.v - shape.m + 1 + shape.k - 1) / shape.k);
  return bound;
}

double guaranteeChance(unsigned population, unsigned drawn, unsigned chosen, unsigned m) {
  const auto &c = wideBinomials();
  Wide favourable = 0;
  for (unsigned i = m; i <= std::min(drawn, chosen); ++i)
    favourable += c(chosen, i) * c(population - chosen, drawn - i);
  return double(favourable) / double(c(population, drawn));
}

} // namespace zeblo
