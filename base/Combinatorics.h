// Counting and chance for numbers drawn without replacement: the binomial coefficient and the
// hypergeometric distribution, shared by the odds of a ticket and the figures of the charts.
#pragma once

#include <vector>

namespace zeblo {

// C(n, k) as a double (exact for the sizes of a game's sets); 0 when k > n.
double choose(unsigned n, unsigned k);

// P(j of k numbers drawn without replacement from N are among the K marked ones), for j = 0 .. k.
// All zero when k > N or K > N.
std::vector<double> hypergeometricChances(unsigned N, unsigned K, unsigned k);

} // namespace zeblo
