// What the odds and back-test commands share: the prize table beside the game file and the way
// their figures are written.
#pragma once

#include "gamefile/core/PrizeTable.h"

#include <string>

namespace zeblo::cli {

// The prize table beside the game file. A missing file is no table; a damaged one is reported on
// standard error ("Prize Table: ...") and is no table either.
PrizeTable loadPrizeTable(const std::string &gamePath);

// The number with the given decimals, as "%.*f" writes it.
std::string fixed(double value, int decimals);

} // namespace zeblo::cli
