// What one ticket returns on average under a prize table: the sum of every tier's prize times
// its chance, and that sum's share of the ticket price.
#pragma once

#include "gamefile/core/PrizeTable.h"
#include "playbox/core/HitOdds.h"

#include <optional>

namespace zeblo {

struct ExpectedReturn {
  double perTicket = 0.0;
  std::optional<double> shareOfPrice; // none when the ticket costs nothing
};

ExpectedReturn expectedReturn(const PrizeTable &prizes, const TierOdds &odds);

} // namespace zeblo
