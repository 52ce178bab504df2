// Small game images for the statistics tests, and a literal step-by-step version of the
// rankings and position build to compare the production code with.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/RankPositions.h"
#include "statistics/core/Rankings.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace stattest {

// The defaults make a set that draws one number from 1 to 9. makeGame copies the four fields in
// this order into a set rule of the header and fills the rule's last two fields with 1.
struct Set {
  uint8_t cage = 1, drawn = 1, low = 1, high = 9;
};

inline std::vector<uint8_t> makeGame(const std::vector<Set> &sets,
                                     const std::vector<std::vector<uint8_t>> &draws,
                                     const std::string &comment = "", const std::string &fileName = "") {
  std::vector<uint8_t> image(ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * draws.size());
  GameHeader header{};
  header.headerSize = ZEBLO_GAME_HEADER_SIZE;
  header.setCount = uint16_t(sets.size());
  header.drawCount = uint16_t(draws.size());
  // The header starts zeroed and one byte is held back, so a longer text is cut and still ends in
  // a zero.
  std::memcpy(header.comment, comment.data(), std::min(comment.size(), sizeof header.comment - 1));
  std::memcpy(header.fileName, fileName.data(), std::min(fileName.size(), sizeof header.fileName - 1));
  for (size_t s = 0; s < sets.size(); ++s)
    header.sets[s] = {sets[s].cage, sets[s].drawn, sets[s].low, sets[s].high, 1, 1};
  std::memcpy(header.signature, ZEBLO_GAME_SIGNATURE, 12);
  std::memcpy(image.data(), &header, sizeof header);
  for (size_t k = 0; k < draws.size(); ++k) {
    DrawRecord d{};
    d.year = 1994;
    d.month = 1;
    d.day = 1;
    std::copy_n(draws[k].begin(), std::min<size_t>(draws[k].size(), ZEBLO_MAX_PICKS), d.drawnNumbers);
    std::memcpy(image.data() + ZEBLO_GAME_HEADER_SIZE + ZEBLO_DRAW_RECORD_SIZE * k, &d, sizeof d);
  }
  return image;
}

// A game of `count` draws of `drawn` different numbers from low .. high in one set.
inline std::vector<uint8_t> randomGame(std::mt19937 &rng, unsigned count, uint8_t drawn, uint8_t low,
                                       uint8_t high) {
  std::vector<uint8_t> pool;
  // The counter is wider than a byte, or high = 255 would never end the loop.
  for (unsigned n = low; n <= high; ++n)
    pool.push_back(uint8_t(n));
  std::vector<std::vector<uint8_t>> draws(count);
  for (auto &d : draws) {
    // Taking the front of a shuffled pool cannot repeat a number; drawn must not exceed high - low
    // + 1.
    std::shuffle(pool.begin(), pool.end(), rng);
    d.assign(pool.begin(), pool.begin() + drawn);
  }
  return makeGame({{1, drawn, low, high}}, draws);
}

// ---- the rankings exactly as worded, one step at a time --------------------------------------

inline void literalRankHot(const zeblo::GameView &game, unsigned a, unsigned b, zeblo::HotTable &t,
                           unsigned s) {
  const SetRule &set = game.set(s + 1);
  const zeblo::SetPositions pos = game.setPositions(s + 1);
  uint32_t count[256] = {};
  // A marked table starts over in number order with no hits; any other carries on from its hits,
  // so ranking draw by draw adds up. The set may span at most 100 numbers, or the search below
  // would not find its entry.
  if (t.marked()) {
    for (unsigned i = 0; i < 100; ++i)
      t.entries[i] = {uint8_t(set.low + i), 0, 0};
  } else {
    for (auto &e : t.entries)
      count[e.number] = e.hits;
  }
  for (unsigned k = a; k <= b; ++k) {
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
      const unsigned n = game.draw(k - 1).drawnNumbers[p];
      if (n < set.low || n > set.high)
        continue;
      ++count[n];
      unsigned r = 0;
      // The number goes ahead of those with equal hits: with hits 2, 1, 1, the last one drawn
      // again reaches 2 and takes rank 0. Its own entry still holds the old hits, so r never
      // passes cur.
      while (t.entries[r].hits > count[n])
        ++r;
      unsigned cur = 0;
      while (t.entries[cur].number != n)
        ++cur;
      zeblo::HotEntry moved = t.entries[cur];
      for (unsigned i = cur; i > r; --i)
        t.entries[i] = t.entries[i - 1];
      moved.hits = count[n];
      t.entries[r] = moved;
    }
  }
}

inline void literalRankCold(const zeblo::GameView &game, unsigned a, unsigned b, zeblo::ColdTable &t,
                            unsigned s) {
  const SetRule &set = game.set(s + 1);
  const zeblo::SetPositions pos = game.setPositions(s + 1);
  const unsigned L = set.high - set.low + 1u;
  if (t.marked()) {
    for (unsigned i = 0; i < L; ++i)
      t.entries[i] = {uint8_t(set.low + i), 0, 0, 0, 0};
    t.counts.fill(0);
  }
  for (unsigned k = a; k <= b; ++k) {
    // The gaps count the current draw first; a number drawn in it goes back to 0 below.
    for (unsigned i = 0; i < L; ++i)
      ++t.entries[i].lastGap;
    for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
      const unsigned n = game.draw(k - 1).drawnNumbers[p];
      if (n < set.low || n > set.high)
        continue;
      ++t.counts[n];
      unsigned e = 0;
      while (t.entries[e].number != n)
        ++e;
      // The current draw is already counted, so it comes off: a number drawn in draws 3 and 7 has
      // lastGap 4 here and a run of 3. A number repeated within one draw has lastGap 0, and the
      // test keeps the subtraction from wrapping.
      const uint32_t run = t.entries[e].lastGap > 0 ? t.entries[e].lastGap - 1 : 0;
      const uint32_t maxGap = std::max(run, t.entries[e].maxGap);
      // The drawn number goes to the end and the others close up, so those undrawn for longest
      // stand first. averageGap is not moved, because the last loop works it out anew for drawn
      // numbers.
      for (unsigned i = e; i + 1 < L; ++i) {
        t.entries[i].number = t.entries[i + 1].number;
        t.entries[i].maxGap = t.entries[i + 1].maxGap;
        t.entries[i].lastGap = t.entries[i + 1].lastGap;
      }
      t.entries[L - 1].number = uint8_t(n);
      t.entries[L - 1].maxGap = maxGap;
      t.entries[L - 1].lastGap = 0;
    }
  }
  for (unsigned i = 0; i < L; ++i)
    t.entries[i].maxGap = std::max(t.entries[i].maxGap, t.entries[i].lastGap);
  // A gap still open counts as one more: 10 draws, 2 hits and an open gap give 10 / 3 = 3, rounded
  // down.
  for (unsigned i = 0; i < L; ++i) {
    const uint32_t c = t.counts[t.entries[i].number];
    if (c > 0)
      t.entries[i].averageGap = (b - a + 1) / (c + (t.entries[i].lastGap > 0 ? 1 : 0));
  }
}

// The position records as worded: hot ranks first, then cold ranks, drawCount records each.
inline std::vector<uint8_t> literalPositions(const zeblo::GameView &game, unsigned startDraw) {
  const unsigned drawCount = game.drawCount();
  std::vector<uint8_t> block(size_t(drawCount) * 48, 0);
  for (unsigned s = 0; s < game.setCount(); ++s) {
    const SetRule &set = game.set(s + 1);
    const zeblo::SetPositions pos = game.setPositions(s + 1);
    const unsigned L = set.high - set.low + 1u;
    zeblo::HotTable hot;
    zeblo::ColdTable cold;
    hot.mark();
    cold.mark();
    // The ranks after draw j are looked up for the draw that follows, which is game.draw(j)
    // because that index starts at 0. So the last draw's record stays zero, and startDraw must be
    // at least 1.
    for (unsigned j = startDraw; j + 1 <= drawCount; ++j) {
      literalRankHot(game, j, j, hot, s);
      literalRankCold(game, j, j, cold, s);
      for (unsigned r = 1; r <= L; ++r) {
        for (unsigned p = pos.first; p < pos.first + pos.count; ++p) {
          const uint8_t n = game.draw(j).drawnNumbers[p];
          // With 10 draws, j = 3 and p = 2, the hot rank goes to byte 2 * 24 + 4 + 2 = 54 and the
          // cold rank to 240 + 54 = 294.
          if (n == hot.entries[r - 1].number)
            block[size_t(j - 1) * 24 + 4 + p] = uint8_t(r);
          if (n == cold.entries[r - 1].number)
            block[size_t(drawCount) * 24 + size_t(j - 1) * 24 + 4 + p] = uint8_t(r);
        }
      }
    }
  }
  return block;
}

} // namespace stattest
