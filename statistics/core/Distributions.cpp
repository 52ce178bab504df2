#include "statistics/core/Distributions.h"

#include <algorithm>
#include <cmath>

namespace zeblo {

namespace {

// Binomial(n, p) chances relative to the mode, walked outwards with the ratio of neighbours
// so that no factorial is ever formed; tails below what a double holds stay zero.
std::vector<double> binomialChances(uint32_t n, double p) {
  std::vector<double> chance(size_t(n) + 1, 0.0);
  const double odds = p / (1 - p);
  const auto mode = std::min<uint32_t>(n, uint32_t(std::floor((double(n) + 1) * p)));
  chance[mode] = 1;
  double total = 1;
  for (uint32_t k = mode; k < n && chance[k] > 0; ++k) {
    chance[k + 1] = chance[k] * double(n - k) / double(k + 1) * odds;
    total += chance[k + 1];
  }
  for (uint32_t k = mode; k > 0 && chance[k] > 0; --k) {
    chance[k - 1] = chance[k] * double(k) / double(n - k + 1) / odds;
    total += chance[k - 1];
  }
  for (double &c : chance)
    c /= total;
  return chance;
}

} // namespace

CountBand binomialBand(uint32_t n, double p, double level) {
  if (n == 0 || p <= 0)
    return {0, 0};
  if (p >= 1)
    return {n, n};
  const double tail = (1 - level) / 2;
  const std::vector<double> chance = binomialChances(n, p);
  CountBand band{n, n};
  double below = 0; // P(X <= k)
  bool lowFound = false;
  for (uint32_t k = 0; k <= n; ++k) {
    below += chance[k];
    if (!lowFound && below > tail) {
      band.low = k;
      lowFound = true;
    }
    // A small allowance keeps rounding from pushing the upper end one count too far.
    if (below >= 1 - tail - 1e-12) {
      band.high = k;
      break;
    }
  }
  return band;
}

SumMoments randomDrawSum(unsigned low, unsigned N, unsigned k) {
  k = std::min(k, N);
  if (N == 0 || k == 0)
    return {};
  SumMoments moments;
  moments.mean = double(k) * (2.0 * low + N - 1) / 2;
  if (N > 1) {
    // The spread of one number of low .. low + N - 1, shrunk for drawing without replacement.
    const double single = (double(N) * N - 1) / 12;
    moments.deviation = std::sqrt(double(k) * (N - k) / (N - 1) * single);
  }
  return moments;
}

} // namespace zeblo
