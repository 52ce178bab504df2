/*
 * Builds or extends the hot and cold orders of one set. Both rankings give each number a stamp
 * that rises with every appearance, make one pass over the draws and sort once at the end, instead
 * of moving entries at each draw. rankHot does this in local arrays, while rankCold leaves it to a
 * ColdRanker that is loaded from the table, fed draw by draw and written back. An unmarked table
 * is the starting state, so new draws add to its figures.
 */
#include "statistics/core/Rankings.h"

#include "statistics/core/Rankers.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zeblo {

unsigned setNumberCount(const SetRule &set) {
  // Without this test a reversed range would wrap in the unsigned subtraction and come out as a
  // full table of 100.
  if (set.high < set.low)
    return 0;
  return std::min<unsigned>(unsigned(set.high) - set.low + 1, kRankEntries);
}

SetPositions rankedPositions(const GameView &game, unsigned s) {
  if (s >= game.setCount())
    return {};
  SetPositions p = game.setPositions(s + 1);
  if (p.first >= ZEBLO_MAX_PICKS)
    return {ZEBLO_MAX_PICKS, 0};
  // A set starting at place 18 with 5 numbers is cut to 2. The test above comes first because 20 -
  // first would wrap for a larger first.
  p.count = std::min(p.count, ZEBLO_MAX_PICKS - p.first);
  return p;
}

namespace {

bool inSet(unsigned n, unsigned low, unsigned high) { return n >= low && n <= high; }

// The draws a .. b that exist in the game; empty when a > b.
struct DrawSpan {
  unsigned first = 1, last = 0;
};

DrawSpan existingDraws(const GameView &game, unsigned a, unsigned b) {
  DrawSpan span;
  // With 50 draws, a request for 0 to 60 becomes 1 to 50, and one for 60 to 70 becomes first 60,
  // last 50, over which the callers' loops do not run.
  span.first = std::max(a, 1u);
  span.last = std::min(b, game.drawCount());
  return span;
}

} // namespace

// ---- hot -------------------------------------------------------------------------------------

void rankHot(const GameView &game, unsigned a, unsigned b, HotTable &table, unsigned s) {
  if (s >= game.setCount())
    return;
  const SetRule &set = game.set(s + 1);
  if (table.marked())
    for (unsigned i = 0; i < kRankEntries; ++i)
      table.entries[i] = {uint8_t(set.low + i), 0, 0};
  // Within equal hits the table is ordered by when the count was reached, latest first: each
  // entry gets a stamp of that moment (older entries by their place), and the ranking is the
  // order of (hits, stamp), both descending. This is the order the insertions would produce.
  std::array<uint32_t, kRankEntries> hits{}, stamp{};
  std::array<uint8_t, 256> entryOf{}; // 1-based entry of each number of the set
  // Runs backwards so that, if a number stood in two entries, the one ranked higher would receive
  // its hits.
  for (unsigned i = kRankEntries; i-- > 0;) {
    hits[i] = table.entries[i].hits;
    stamp[i] = kRankEntries - i;
    if (inSet(table.entries[i].number, set.low, set.high))
      entryOf[table.entries[i].number] = uint8_t(i + 1);
  }
  // The old entries hold stamps 100 down to 1, so each new appearance outranks them among equal
  // hits. In a fresh table from 1, the draws {3, 5} and {3} give 3 two hits and 5 one; the order
  // becomes 3, 5, 1, 2, 4.
  uint32_t clock = kRankEntries;
  const SetPositions pos = rankedPositions(game, s);
  const DrawSpan span = existingDraws(game, a, b);
  for (unsigned k = span.first; k <= span.last; ++k) {
    const DrawRecord &draw = game.draw(k - 1);
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
      const unsigned n = draw.drawnNumbers[p];
      if (!inSet(n, set.low, set.high) || entryOf[n] == 0)
        continue;
      ++hits[entryOf[n] - 1u];
      stamp[entryOf[n] - 1u] = ++clock;
    }
  }
  std::array<uint8_t, kRankEntries> order{};
  std::iota(order.begin(), order.end(), uint8_t(0));
  std::sort(order.begin(), order.end(), [&](uint8_t x, uint8_t y) {
    return hits[x] != hits[y] ? hits[x] > hits[y] : stamp[x] > stamp[y];
  });
  // The numbers are copied first because the entries are overwritten in place in the new order.
  std::array<uint8_t, kRankEntries> numbers{};
  for (unsigned i = 0; i < kRankEntries; ++i)
    numbers[i] = table.entries[i].number;
  for (unsigned i = 0; i < kRankEntries; ++i) {
    table.entries[i].number = numbers[order[i]];
    table.entries[i].hits = hits[order[i]];
  }
}

// ---- cold ------------------------------------------------------------------------------------

ColdRanker::ColdRanker(const SetRule &set, const ColdTable &table)
    : low_(set.low), high_(set.high), count_(setNumberCount(set)), counts_(table.counts) {
  stamp_.fill(std::numeric_limits<uint32_t>::max());
  // The entries count as a ranking of this set only if each holds a different number of the set;
  // the first misfit discards them all.
  std::array<bool, kRankEntries> placed{};
  bool complete = true;
  for (unsigned i = 0; i < count_; ++i) {
    const ColdEntry &e = table.entries[i];
    if (!inSet(e.number, low_, high_) || placed[e.number - low_]) {
      complete = false;
      break;
    }
    const unsigned slot = e.number - low_;
    placed[slot] = true;
    // The place serves as the stamp, which keeps the table's order, and clock_ starts at count_ so
    // that numbers drawn from now on sort behind it.
    stamp_[slot] = i;
    maxGap_[slot] = e.maxGap;
    // With seenAt_ at 0 the stored gap simply grows on: a lastGap of 4 becomes 7 after three more
    // draws without the number.
    gapBefore_[slot] = e.lastGap;
  }
  if (!complete) { // not a ranking of this set: start from the initial order
    for (unsigned slot = 0; slot < count_; ++slot) {
      stamp_[slot] = slot;
      maxGap_[slot] = gapBefore_[slot] = 0;
    }
    counts_.fill(0);
  }
  clock_ = count_;
}

void ColdRanker::add(unsigned n) {
  if (!inSet(n, low_, high_))
    return;
  const unsigned slot = n - low_;
  ++counts_[n];
  // beginDraw has already counted the current draw. A number seen in draw 2 and again in draw 5
  // has gap 3, hence a run of 2, draws 3 and 4.
  const uint32_t gap = lastGap(slot);
  // The run of draws without n that has just ended; a second appearance in the same draw ends
  // a run of none.
  const uint32_t run = gap > 0 ? gap - 1 : 0;
  maxGap_[slot] = std::max(maxGap_[slot], run);
  gapBefore_[slot] = 0;
  seenAt_[slot] = drawsSeen_;
  // The clock moves with each number, not each draw, so within one draw the later position counts
  // as the more recent.
  stamp_[slot] = clock_++;
}

void ColdRanker::store(ColdTable &table, uint32_t span) const {
  std::array<uint8_t, kRankEntries> order{};
  std::iota(order.begin(), order.begin() + count_, uint8_t(0));
  std::sort(order.begin(), order.begin() + count_,
            [this](uint8_t x, uint8_t y) { return stamp_[x] < stamp_[y]; });
  for (unsigned i = 0; i < count_; ++i) {
    const unsigned slot = order[i];
    ColdEntry &e = table.entries[i];
    e.number = uint8_t(low_ + slot);
    e.lastGap = lastGap(slot);
    // The run still open at the end counts towards the maximum too, though add has only recorded
    // finished ones.
    e.maxGap = std::max(maxGap_[slot], e.lastGap);
    const uint32_t count = counts_[e.number];
    // An open run counts as one more gap: span 10 with 3 appearances gives 10 / 4 = 2 when the
    // number is missing from the last draw, and 10 / 3 = 3 when it is in it. Testing count first
    // also avoids a division by zero.
    if (count > 0)
      e.averageGap = span / (count + (e.lastGap > 0 ? 1 : 0));
  }
  table.counts = counts_;
}

void rankCold(const GameView &game, unsigned a, unsigned b, ColdTable &table, unsigned s) {
  if (s >= game.setCount())
    return;
  const SetRule &set = game.set(s + 1);
  const unsigned count = setNumberCount(set);
  if (table.marked()) {
    for (unsigned i = 0; i < count; ++i)
      table.entries[i] = ColdEntry{uint8_t(set.low + i), 0, 0, 0, 0};
    table.counts.fill(0);
  }
  ColdRanker ranker(set, table);
  const SetPositions pos = rankedPositions(game, s);
  const DrawSpan span = existingDraws(game, a, b);
  for (unsigned k = span.first; k <= span.last; ++k) {
    // Must come before the draw's numbers are added, since add measures gaps against the draw
    // count.
    ranker.beginDraw();
    const DrawRecord &draw = game.draw(k - 1);
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p)
      ranker.add(draw.drawnNumbers[p]);
  }
  // The test keeps an empty span from wrapping to a huge length.
  ranker.store(table, span.last >= span.first ? span.last - span.first + 1 : 0);
}

} // namespace zeblo
