// The figures shown beside a wheel: how many tickets any wheel of its shape needs at least, and
// how likely the draw of a game brings the guarantee into play.
#pragma once

#include "playbox/core/WheelShape.h"

#include <cstdint>

namespace zeblo {

// n choose r for n <= 64 (C(64, 32) still fits); 0 when r > n.
uint64_t binomial(unsigned n, unsigned r);

// The Schönheim bound for covering every t-subset of v points with k-subsets:
// ceil(v/k ceil((v-1)/(k-1) ... ceil((v-t+1)/(k-t+1)))). Needs 1 <= t <= k <= v <= 64.
uint64_t schoenheimBound(unsigned v, unsigned k, unsigned t);

// How many m-point targets one ticket covers t-wise: sum over i >= t of C(k,i) C(v-k,m-i).
uint64_t targetsPerTicket(const WheelShape &shape);

// A lower bound on the size of any wheel of the shape: the Schönheim bound when m = t (a plain
// covering); when m > t the recursion behind that bound no longer holds, and the bound is the
// larger of the count of targets over what one ticket covers and, for t = 1, the tickets needed to
// leave fewer than m numbers untouched, ceil((v-m+1)/k), which is exact. The shape must be valid.
uint64_t wheelLowerBound(const WheelShape &shape);

// The exact chance (hypergeometric) that at least m of the `drawn` numbers drawn from
// `population` numbers fall among `chosen` given ones: sum over i >= m of
// C(chosen,i) C(population-chosen, drawn-i) / C(population, drawn), summed in whole numbers and
// divided once. Needs chosen <= population <= 128 and drawn <= population.
double guaranteeChance(unsigned population, unsigned drawn, unsigned chosen, unsigned m);

} // namespace zeblo
