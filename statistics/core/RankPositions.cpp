/*
 * Computes, for each draw, the ranks its numbers held just before it, and derives the rank hits
 * from them. PositionsBuilder owns the allocation and layout of the block; followSet runs one
 * set's growing ranking over the draws and fills that set's bytes in both arrays.
 * rankWithPositions normally gets tables, positions and hits from this single pass, and falls back
 * to ranking, building and counting separately when the range does not fit the game or memory runs
 * out. Allocation must come first, then clearing, then following the sets.
 */
#include "statistics/core/RankPositions.h"

#include "statistics/core/GrowingRanks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace zeblo {

namespace {
constexpr unsigned kNumbersOffset = 4; // the numbers' place in a 24-byte record
}

void RankPositions::release() {
  block_.reset();
  drawCount_ = 0;
}

uint8_t RankPositions::at(unsigned which, unsigned record, unsigned p) const {
  if (!block_ || record >= drawCount_ || p >= ZEBLO_MAX_PICKS)
    return 0;
  // The cold array follows the hot one directly. Record 2, position 3 is byte 2 * 24 + 4 + 3 = 55
  // of its array.
  return block_[which * arrayBytes() + size_t(record) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset + p];
}

struct PositionsBuilder {
  static bool allocate(RankPositions &positions, unsigned drawCount) {
    // A block of the right size is reused with its old contents, and a new one is uninitialised,
    // so clear must follow in both cases.
    if (positions.block_ && positions.drawCount_ == drawCount)
      return true;
    // Frees the old block before asking for the new one and leaves the count at 0 should the
    // allocation fail.
    positions.release();
    const size_t bytes = size_t(drawCount) * 2 * ZEBLO_DRAW_RECORD_SIZE;
    positions.block_.reset(new (std::nothrow) uint8_t[bytes == 0 ? 1 : bytes]);
    if (!positions.block_)
      return false;
    positions.drawCount_ = drawCount;
    return true;
  }

  static void clear(RankPositions &positions) {
    // Records before the range's start are not handed to any set's pass, so they read as 0 only
    // because of this.
    std::memset(positions.block_.get(), 0, 2 * positions.arrayBytes());
  }

  static uint8_t *record(RankPositions &positions, unsigned which, unsigned index) {
    return positions.block_.get() + which * positions.arrayBytes() + size_t(index) * ZEBLO_DRAW_RECORD_SIZE;
  }
};

namespace {

Message allocationFailure() {
  return Message{"Memory Allocation Error.", "Hot/Cold Position", MessageIcon::Error, MessageButtons::Ok};
}

// A range asking for 10 draws up to draw 5 would start before the first draw and is rejected.
bool spansDraws(const DrawRange &range) { return !range.empty() && range.drawsToUse <= range.endDraw; }

// Follows the draws from the range's start to the end of the table for set `set`; for the set
// `studied`, counts the rank hits on the way and stops after the range's end draw to store its
// rankings.
void followSet(const GameView &game, const DrawRange &range, unsigned set, RankPositions &positions,
               unsigned studied, HotTable *hot, ColdTable *cold) {
  const unsigned start = range.startDraw();
  const unsigned length = game.drawCount() - start + 1;
  const SetPositions pos = rankedPositions(game, set);
  GrowingRanks ranks(game.set(set + 1));
  const DrawRecord *draws = &game.draw(start - 1);
  uint8_t *hotRecords = PositionsBuilder::record(positions, 0, start - 1);
  uint8_t *coldRecords = PositionsBuilder::record(positions, 1, start - 1);
  unsigned from = 0;
  if (set == studied && hot && cold) {
    // The rank hits are the ranks of the draws startDraw + 1 .. endDraw.
    const unsigned span = std::min(range.endDraw, game.drawCount()) - start + 1;
    // With 50 draws and a range of 11 to 20, start is 11, length 40 and span 10. This step takes
    // draws 11 to 19, whose following draws 12 to 20 supply the hits. Draw 20 is taken without
    // counting, because draw 21 lies outside the range.
    ranks.follow(draws, length, 0, span - 1, pos, hotRecords, coldRecords, true);
    ranks.follow(draws, length, span - 1, span, pos, hotRecords, coldRecords);
    // The tables must be stored here: the last step goes on through draws 21 to 50 for the
    // positions, and those may not enter the rankings.
    ranks.storeTables(*hot, *cold, span);
    from = span;
  }
  ranks.follow(draws, length, from, length, pos, hotRecords, coldRecords);
}

} // namespace

Outcome<Done> buildPositions(const GameView &game, const DrawRange &range, RankPositions &positions) {
  if (!PositionsBuilder::allocate(positions, game.drawCount()))
    return Outcome<Done>::failure(allocationFailure());
  PositionsBuilder::clear(positions);
  if (!spansDraws(range))
    return Outcome<Done>::success({});
  // Rankings over startDraw .. j, and the ranks the numbers of draw j + 1 had in them.
  for (unsigned set = 0; set < game.setCount(); ++set)
    followSet(game, range, set, positions, game.setCount(), nullptr, nullptr);
  return Outcome<Done>::success({});
}

Outcome<Done> rankWithPositions(const GameView &game, const DrawRange &range, unsigned s, HotTable &hot,
                                ColdTable &cold, RankPositions &positions) {
  const bool inGame = spansDraws(range) && range.endDraw <= game.drawCount() && s < game.setCount();
  // Allocation is tried only for a range and set that fit the game. In the fallback,
  // buildPositions tries it again and supplies the result to return.
  if (!inGame || !PositionsBuilder::allocate(positions, game.drawCount())) {
    hot.mark();
    cold.mark();
    rankHot(game, range.startDraw(), range.endDraw, hot, s);
    rankCold(game, range.startDraw(), range.endDraw, cold, s);
    Outcome<Done> built = buildPositions(game, range, positions);
    // Runs even when no positions could be built, because it also resets the old rank hits to 0.
    countRankHits(game, range, s, positions, hot, cold);
    return built;
  }
  PositionsBuilder::clear(positions);
  for (unsigned set = 0; set < game.setCount(); ++set)
    followSet(game, range, set, positions, s, &hot, &cold);
  return Outcome<Done>::success({});
}

void countRankHits(const GameView &game, const DrawRange &range, unsigned s, const RankPositions &positions,
                   HotTable &hot, ColdTable &cold) {
  for (auto &e : hot.entries)
    e.rankHits = 0;
  for (auto &e : cold.entries)
    e.rankHits = 0;
  if (!positions.allocated() || positions.drawCount() != game.drawCount() || range.empty() ||
      range.drawsToUse > range.endDraw || range.endDraw > game.drawCount())
    return;
  const SetPositions pos = rankedPositions(game, s);
  const uint8_t *hotRecords = positions.hotRecords();
  const uint8_t *coldRecords = positions.coldRecords();
  // Counted by rank, rank 0 (nothing recorded) included, so that the loop does not branch.
  std::array<uint32_t, kRankEntries + 1> hotHits{}, coldHits{};
  // For a range of 11 to 20 the loop visits records 10 to 18, which describe draws 12 to 20. A
  // range of one draw gives first == end and no hits.
  const size_t first = size_t(range.startDraw() - 1) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset + pos.first;
  const size_t end = size_t(range.endDraw - 1) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset + pos.first;
  for (size_t at = first; at < end; at += ZEBLO_DRAW_RECORD_SIZE)
    for (unsigned p = 0; p < pos.count; ++p) {
      ++hotHits[std::min<unsigned>(hotRecords[at + p], kRankEntries)];
      ++coldHits[std::min<unsigned>(coldRecords[at + p], kRankEntries)];
    }
  for (unsigned r = 1; r <= kRankEntries; ++r) {
    hot.entries[r - 1].rankHits = hotHits[r];
    cold.entries[r - 1].rankHits = coldHits[r];
  }
}

} // namespace zeblo
