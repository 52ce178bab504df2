/*
 * Tells from a game's cage and set counts which kind of comparison suits it, derives the Minimum
 * Hits range from that, and sets the starting state and a draw range that stays within the game.
 */
#include "playbox/core/WinnersCircle.h"

#include "playbox/core/TicketPlan.h"

#include <algorithm>

namespace zeblo {

WinnersGameKind winnersGameKind(const GameView &game) {
  unsigned cages = game.cageCount(), sets = game.setCount();
  if (cages == 3 && sets == 3)
    return WinnersGameKind::DigitsOfThree;
  if (cages == 4 && sets == 4)
    return WinnersGameKind::DigitsOfFour;
  if (cages == 1 && sets > 1)
    return WinnersGameKind::Alternates;
  return WinnersGameKind::Ordinary;
}

HitsRange hitsRange(const GameView &game) {
  EachRange each = eachRange(game);
  HitsRange hits;
  hits.max = each.max;
  hits.min = isDigitGame(winnersGameKind(game)) ? each.min : std::min(2u, each.max);
  return hits;
}

void WinnersCircleState::reset(const GameView &game) {
  minHits = 3;
  startDraw = endDraw = game.drawCount();
  mode = game.cageCount() > 1 ? Straight : Plain;
  hits = hitsRange(game);
  releaseResults();
}

DrawSpan clampDrawSpan(unsigned start, unsigned end, unsigned drawCount) {
  DrawSpan span;
  // The end is settled first because it bounds the start: 9..50 in a game of 20 draws becomes
  // 9..20. With no draws both become 1.
  span.end = std::clamp(end, 1u, std::max(drawCount, 1u));
  span.start = std::clamp(start, 1u, span.end);
  return span;
}

} // namespace zeblo
