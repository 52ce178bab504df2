#include "statistics/core/RankPositions.h"

#include "statistics/core/GrowingRanks.h"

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
  return block_[which * arrayBytes() + size_t(record) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset + p];
}

struct PositionsBuilder {
  static bool allocate(RankPositions &positions, unsigned drawCount) {
    if (positions.block_ && positions.drawCount_ == drawCount)
      return true;
    positions.release();
    const size_t bytes = size_t(drawCount) * 2 * ZEBLO_DRAW_RECORD_SIZE;
    positions.block_.reset(new (std::nothrow) uint8_t[bytes == 0 ? 1 : bytes]);
    if (!positions.block_)
      return false;
    positions.drawCount_ = drawCount;
    return true;
  }

  static void clear(RankPositions &positions) {
    std::memset(positions.block_.get(), 0, 2 * positions.arrayBytes());
  }

  static uint8_t *record(RankPositions &positions, unsigned which, unsigned index) {
    return positions.block_.get() + which * positions.arrayBytes() + size_t(index) * ZEBLO_DRAW_RECORD_SIZE;
  }
};

Outcome<Done> buildPositions(const GameView &game, const DrawRange &range, RankPositions &positions) {
  const unsigned drawCount = game.drawCount();
  if (!PositionsBuilder::allocate(positions, drawCount))
    return Outcome<Done>::failure(
        Message{"Memory Allocation Error.", "Hot/Cold Position", MessageIcon::Error, MessageButtons::Ok});
  PositionsBuilder::clear(positions);
  if (range.empty() || range.drawsToUse > range.endDraw)
    return Outcome<Done>::success({});

  const unsigned start = range.startDraw();
  for (unsigned s = 0; s < game.setCount(); ++s) {
    const SetPositions pos = rankedPositions(game, s);
    // Rankings over startDraw .. j, and the ranks the numbers of draw j + 1 had in them.
    GrowingRanks ranks(game.set(s + 1));
    ranks.follow(&game.draw(start - 1), drawCount - start + 1, pos, PositionsBuilder::record(positions, 0, start - 1),
                 PositionsBuilder::record(positions, 1, start - 1));
  }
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
  for (unsigned j = range.startDraw(); j < range.endDraw; ++j) {
    const size_t at = size_t(j - 1) * ZEBLO_DRAW_RECORD_SIZE + kNumbersOffset;
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
      if (const unsigned r = hotRecords[at + p])
        ++hot.entries[r - 1].rankHits;
      if (const unsigned r = coldRecords[at + p])
        ++cold.entries[r - 1].rankHits;
    }
  }
}

} // namespace zeblo
