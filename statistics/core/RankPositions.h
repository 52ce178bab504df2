// The rank each drawn number had just before its draw, for every draw from the range's start to
// the end of the draw table, and the rank hits counted from them.
#pragma once

#include "base/Outcome.h"
#include "gamefile/core/GameView.h"
#include "statistics/core/DrawRange.h"
#include "statistics/core/Rankings.h"

#include <cstdint>
#include <memory>

namespace zeblo {

// Two arrays of drawCount 24-byte records laid out like draw records: in record j - 1 the byte of
// number position p holds the hot (cold) rank, from 1, that the number at p of draw j + 1 had in
// the ranking over the draws startDraw .. j; 0 where nothing was recorded.
class RankPositions {
public:
  bool allocated() const { return block_ != nullptr; }
  unsigned drawCount() const { return drawCount_; }
  // record is 0-based, p the number position 0 .. 19; 0 for anything outside the block.
  uint8_t hotRank(unsigned record, unsigned p) const { return at(0, record, p); }
  uint8_t coldRank(unsigned record, unsigned p) const { return at(1, record, p); }
  // Start of the record arrays (record 0), or null when the block does not exist.
  const uint8_t *hotRecords() const { return block_.get(); }
  const uint8_t *coldRecords() const { return block_ ? block_.get() + arrayBytes() : nullptr; }
  void release();

private:
  friend struct PositionsBuilder;
  std::unique_ptr<uint8_t[]> block_;
  unsigned drawCount_ = 0;

  size_t arrayBytes() const { return size_t(drawCount_) * ZEBLO_DRAW_RECORD_SIZE; }
  uint8_t at(unsigned which, unsigned record, unsigned p) const;
};

// Fills both arrays for every set of the game over startDraw .. drawCount - 1 (the span always
// runs to the end of the draw table). Allocates the block on first use; on failure the block
// stays absent and the message says so.
Outcome<Done> buildPositions(const GameView &game, const DrawRange &range, RankPositions &positions);

// What a change of the range recomputes for set s (0-based), in one pass over the draws: the
// hot and cold tables of set s built afresh over the range (as rankHot and rankCold from marked
// tables), the positions of every set and the rank hits of set s. On an allocation failure the
// tables are ranked all the same, without rank hits, and the message says so.
Outcome<Done> rankWithPositions(const GameView &game, const DrawRange &range, unsigned s, HotTable &hot,
                                ColdTable &cold, RankPositions &positions);

// Sets the rankHits of both tables for set s from the positions of the draws startDraw + 1 ..
// endDraw (the range's first draw has no ranking before it). Without a position block every
// rankHits stays 0.
void countRankHits(const GameView &game, const DrawRange &range, unsigned s, const RankPositions &positions,
                   HotTable &hot, ColdTable &cold);

} // namespace zeblo
