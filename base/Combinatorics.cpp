/*
 * Computes binomial coefficients as a running product, and each hypergeometric chance from three
 * of them.
 */
#include "base/Combinatorics.h"

#include <algorithm>
#include <cstddef>

namespace zeblo {

double choose(unsigned n, unsigned k) {
  if (k > n)
    return 0.0;
  k = std::min(k, n - k);
  double value = 1.0;
  // Every step yields a whole binomial coefficient, so dividing leaves no fraction: C(5, 2) runs
  // 1, 4, 10.
  for (unsigned i = 1; i <= k; ++i)
    value = value * double(n - k + i) / double(i);
  return value;
}

std::vector<double> hypergeometricChances(unsigned N, unsigned K, unsigned k) {
  std::vector<double> chance(size_t(k) + 1, 0.0);
  if (k > N || K > N)
    return chance;
  const double all = choose(N, k);
  for (unsigned j = 0; j <= k; ++j)
    if (j <= K && k - j <= N - K)
      chance[j] = choose(K, j) * choose(N - K, k - j) / all;
  return chance;
}

} // namespace zeblo
