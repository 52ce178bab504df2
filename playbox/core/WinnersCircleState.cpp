/*
 * Reads the kind of game and the hits range from the game's winnersSettings, and sets up the state
 * and draw range the Winners Circle starts from.
 */
#include "playbox/core/WinnersCircleState.h"

#include "textio/core/WinnersCircle.h"

#include <algorithm>

namespace zeblo {

WinnersGameKind winnersGameKind(const GameView &game) {
  const WinnersSettings settings = winnersSettings(game);
  // Straight is tested before Alternate, so a game offering both counts as a digit game.
  if (offersMode(settings, Straight))
    return game.cageCount() == 3 ? WinnersGameKind::DigitsOfThree : WinnersGameKind::DigitsOfFour;
  if (offersMode(settings, Alternate))
    return WinnersGameKind::Alternates;
  return WinnersGameKind::Ordinary;
}

HitsRange hitsRange(const GameView &game) {
  const WinnersSettings settings = winnersSettings(game);
  HitsRange hits;
  hits.max = settings.hitsMax;
  // A game whose tickets hold one number can still have winners.
  hits.min = std::min(settings.hitsMin, settings.hitsMax);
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
  span.end = std::clamp(end, 1u, std::max(drawCount, 1u));
  // The start is held to the end already clamped: 30..10 with 20 draws gives 10..10, never a
  // reversed span.
  span.start = std::clamp(start, 1u, span.end);
  return span;
}

} // namespace zeblo
