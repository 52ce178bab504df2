/*
 * Checks a finished wheel from its ticket masks alone, using none of the search's counts. The form
 * of the tickets is tested first, then the targets are walked until one is found that no ticket
 * covers.
 */
#include "playbox/core/WheelCheck.h"

#include <algorithm>

namespace zeblo {

std::optional<PointMask> uncoveredTarget(const WheelShape &shape, const std::vector<PointMask> &tickets) {
  std::optional<PointMask> uncovered;
  size_t lastHit = 0; // neighbouring targets are mostly covered by the same ticket
  forEachCombination(shape.v, shape.m, [&](PointMask target) {
    // The enumeration cannot be broken off, so the calls after the first find return at once.
    if (uncovered)
      return;
    // The size test keeps an empty ticket list from being indexed.
    if (lastHit < tickets.size() && covers(tickets[lastHit], target, shape.t))
      return;
    auto hit = std::find_if(tickets.begin(), tickets.end(),
                            [&](PointMask ticket) { return covers(ticket, target, shape.t); });
    if (hit == tickets.end())
      uncovered = target;
    else
      lastHit = size_t(hit - tickets.begin());
  });
  return uncovered;
}

bool isProvedWheel(const WheelShape &shape, const std::vector<PointMask> &tickets) {
  const PointMask inside = lowPoints(shape.v);
  const bool wellFormed = std::all_of(tickets.begin(), tickets.end(), [&](PointMask ticket) {
    return (ticket & ~inside) == 0 && pointCount(ticket) == shape.k;
  });
  return wellFormed && !uncoveredTarget(shape, tickets);
}

} // namespace zeblo
