/*
 * Sums prize times chance over the listed tiers, and divides by the ticket price only when that is
 * above zero.
 */
#include "playbox/core/ExpectedReturn.h"

namespace zeblo {

ExpectedReturn expectedReturn(const PrizeTable &prizes, const TierOdds &odds) {
  ExpectedReturn result;
  for (const PrizeTier &tier : prizes.tiers)
    result.perTicket += tier.prize * odds.at(tier.hits, tier.bonusHits);
  if (prizes.ticketPrice > 0.0)
    result.shareOfPrice = result.perTicket / prizes.ticketPrice;
  return result;
}

} // namespace zeblo
