// The Winners Circle without its window: the kind of game (which compare modes it offers),
// the range of Minimum Hits, the draw range kept inside the game, and the settings and results
// that survive the window.
#pragma once

#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <cstdint>
#include <vector>

namespace zeblo {

// Digit games of three or four (one number per cage, one set per cage) get the four radio
// buttons; one-cage games with more than one set get the "Alternate" box.
enum class WinnersGameKind { Ordinary, Alternates, DigitsOfThree, DigitsOfFour };
WinnersGameKind winnersGameKind(const GameView &game);
inline bool isDigitGame(WinnersGameKind kind) {
  return kind == WinnersGameKind::DigitsOfThree || kind == WinnersGameKind::DigitsOfFour;
}

// hitsMin..hitsMax of the Winners Circle's rules, hitsMin never above hitsMax (a game whose
// tickets hold one number gets 1..1).
struct HitsRange {
  unsigned min = 2, max = 0;
};
HitsRange hitsRange(const GameView &game);

// The settings and results of the Winners Circle, kept while the PlayBox exists.
struct WinnersCircleState {
  unsigned minHits = 3;
  unsigned startDraw = 0, endDraw = 0;
  uint32_t mode = Plain;
  HitsRange hits;
  std::vector<CompareResult> results; // of the last Check Tickets; empty when released
  unsigned resultTicketCount = 0;     // the ticket count the results were computed for

  // As the PlayBox is created: both draws at drawCount, minimum hits 3, Straight for games of
  // more than one cage, else Plain.
  void reset(const GameView &game);
  void releaseResults() {
    results.clear();
    results.shrink_to_fit();
    resultTicketCount = 0;
  }
};

// Check Tickets keeps the range inside the game: end in 1..drawCount, start in 1..end.
struct DrawSpan {
  unsigned start = 1, end = 1;
};
DrawSpan clampDrawSpan(unsigned start, unsigned end, unsigned drawCount);

} // namespace zeblo
