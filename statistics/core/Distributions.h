// The chance figures the charts draw beside the counts of the history: where a number's count
// falls by chance (binomial), how many of a draw's numbers are odd or low by chance
// (hypergeometric), and the mean and spread of the sum of a random draw.
#pragma once

#include "base/Combinatorics.h"

#include <cstdint>
#include <vector>

namespace zeblo {

// A band of counts low .. high, both included.
struct CountBand {
  uint32_t low = 0;
  uint32_t high = 0;
  bool operator==(const CountBand &) const = default;
};

// The equal-tailed band of a count of Binomial(n, p) that holds at least `level` of the chance:
// no more than (1 - level) / 2 lies below low and no more than that above high.
CountBand binomialBand(uint32_t n, double p, double level);

// The mean and standard deviation of the sum of k different numbers drawn at random from the
// N consecutive numbers low .. low + N - 1.
struct SumMoments {
  double mean = 0;
  double deviation = 0;
};
SumMoments randomDrawSum(unsigned low, unsigned N, unsigned k);

} // namespace zeblo
