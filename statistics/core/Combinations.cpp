/*
 * Counts the draws in which two or three numbers came together. countSelected scans the draws for
 * one combination, while calculateCombinations first builds a table of bit sets and then
 * intersects its rows, which handles 64 draws at a time. It tries all pairs of set 1 and then
 * extends the pairs it kept, since a triple cannot occur in more draws than the pair inside it. In
 * both ways, last is the number of draws since the latest hit, or the length of the range when
 * there was none.
 */
#include "statistics/core/Combinations.h"

#include "statistics/core/DrawFigures.h"

#include <algorithm>
#include <bit>

namespace zeblo {

namespace {

// True when the draw holds every wanted number at a different one of its first P positions.
bool occursIn(const DrawRecord &draw, unsigned positions, const unsigned *wanted, unsigned size) {
  // A number wanted twice must be drawn twice: for 5 and 5, needed is 2, and a draw with a single
  // 5 fails.
  for (unsigned i = 0; i < size; ++i) {
    unsigned needed = 0, found = 0;
    for (unsigned j = 0; j < size; ++j)
      needed += wanted[j] == wanted[i] ? 1u : 0u;
    for (unsigned p = 0; p < positions; ++p)
      found += draw.drawnNumbers[p] == wanted[i] ? 1u : 0u;
    if (found < needed)
      return false;
  }
  return true;
}

// The range may neither reach back before draw 1 nor go past the last draw, because the draws are
// then read by index without another check.
bool validRange(const GameView &game, const DrawRange &range) {
  return !range.empty() && range.drawsToUse <= range.endDraw && range.endDraw <= game.drawCount();
}

} // namespace

void countCombination(const GameView &game, unsigned a, unsigned b, Combination &combination) {
  combination.total = 0;
  combination.last = 0;
  const unsigned wanted[3] = {combination.first, combination.second, combination.third};
  // Any size but 3 counts as a pair, and third is then ignored.
  const unsigned size = combination.size == 3 ? 3 : 2;
  const unsigned positions = std::min<unsigned>(combination.positions, ZEBLO_MAX_PICKS);
  b = std::min(b, game.drawCount());
  // With hits at draws 3 and 7 of 1 .. 10, total ends at 2 and last at 3.
  for (unsigned k = std::max(a, 1u); k <= b; ++k) {
    if (occursIn(game.draw(k - 1), positions, wanted, size)) {
      ++combination.total;
      combination.last = 0;
    } else {
      ++combination.last;
    }
  }
}

SelectedNumbers defaultSelectedNumbers(const GameView &game) {
  SelectedNumbers s;
  if (game.setCount() == 0)
    return s;
  const SetRule &set = game.set(1);
  s.number[0] = set.low;
  s.number[1] = set.low + 1u;
  // In a set of 1 .. 2 the third number would be 3, so it falls back to 2.
  s.number[2] = set.low + 2u > set.high ? set.low + 1u : set.low + 2u;
  return s;
}

SelectedCorrection correctSelectedNumbers(const GameView &game, SelectedNumbers read) {
  SelectedCorrection c;
  c.numbers = read;
  // Without a set the limit is 0, so every number above 0 is corrected to 0.
  const unsigned high = game.setCount() ? game.set(1).high : 0;
  for (unsigned i = 0; i < 3; ++i) {
    if (c.numbers.number[i] > high) {
      c.numbers.number[i] = high;
      c.corrected[i] = true;
      c.beep = true;
    }
  }
  return c;
}

Combination countSelected(const GameView &game, const DrawRange &range, const SelectedNumbers &numbers) {
  Combination c;
  c.positions = countedPositions(game);
  c.first = uint16_t(numbers.number[0]);
  c.second = uint16_t(numbers.number[1]);
  c.third = uint16_t(numbers.number[2]);
  c.size = numbers.size == 3 ? 3 : 2;
  // With an invalid range the combination comes back with its numbers but without a count.
  if (validRange(game, range))
    countCombination(game, range.startDraw(), range.endDraw, c);
  return c;
}

namespace {

// For every number of set 1, the draws of the range that hold it at least once, twice and three
// times among the counted positions, as bit sets over the range (bit i = draw a + i).
class Occurrences {
public:
  // Needs a <= b and low <= high, which the caller checks. The members are initialised in the
  // order of their declaration, so draws_ must stay before words_ and both before bits_. For 100
  // draws, words_ is 163 / 64 = 2.
  Occurrences(const GameView &game, unsigned a, unsigned b, unsigned low, unsigned high, unsigned positions)
      : low_(low), draws_(b - a + 1), words_((draws_ + 63) / 64),
        bits_(size_t(high - low + 1) * 3 * words_, 0) {
    for (unsigned i = 0; i < draws_; ++i) {
      const DrawRecord &draw = game.draw(a - 1 + i);
      uint8_t seen[256] = {};
      for (unsigned p = 0; p < positions; ++p) {
        const unsigned n = draw.drawnNumbers[p];
        // The table has three rows for each number, so a fourth occurrence in a draw is not
        // recorded.
        if (n < low || n > high || seen[n] >= 3)
          continue;
        ++seen[n];
        // Each occurrence marks the next row, so a number drawn twice is in the rows for once and
        // for twice; that makes a row mean "at least".
        row(n, seen[n])[i / 64] |= uint64_t(1) << (i % 64);
      }
    }
  }

  unsigned draws() const { return draws_; }

  // Sets total and last of a combination whose numbers are ascending.
  void count(Combination &c) const {
    const uint64_t *rows[3];
    unsigned rowCount = 0;
    const unsigned values[3] = {c.first, c.second, c.third};
    const unsigned size = c.size;
    // Equal numbers are taken as one run, which works only when they are adjacent: 5, 5, 9 uses
    // the row of 5 for twice and the row of 9 for once.
    for (unsigned i = 0; i < size;) {
      unsigned same = 1;
      while (i + same < size && values[i + same] == values[i])
        ++same;
      rows[rowCount++] = row(values[i], same);
      i += same;
    }
    uint32_t total = 0;
    int lastBit = -1;
    for (unsigned w = 0; w < words_; ++w) {
      uint64_t word = rows[0][w];
      for (unsigned r = 1; r < rowCount; ++r)
        word &= rows[r][w];
      // A word of zero has no highest bit, so it must leave lastBit alone.
      if (word) {
        total += unsigned(std::popcount(word));
        // If bit 3 is the highest in word 1, this gives 64 + 63 - 60 = 67; over 100 draws, last is
        // then 100 - 1 - 67 = 32.
        lastBit = int(w * 64 + 63 - unsigned(std::countl_zero(word)));
      }
    }
    c.total = uint16_t(total);
    c.last = uint16_t(lastBit < 0 ? draws_ : draws_ - 1 - unsigned(lastBit));
  }

private:
  unsigned low_, draws_, words_;
  std::vector<uint64_t> bits_;

  uint64_t *row(unsigned n, unsigned times) {
    // With low 1, number 7 for twice is row 6 x 3 + 1 = 19, counted from 0.
    return bits_.data() + ((size_t(n - low_) * 3 + times - 1) * words_);
  }
  const uint64_t *row(unsigned n, unsigned times) const {
    return bits_.data() + ((size_t(n - low_) * 3 + times - 1) * words_);
  }
};

} // namespace

CombinationResults calculateCombinations(const GameView &game, const DrawRange &range, unsigned minHits,
                                         const CombinationProgress &progress) {
  CombinationResults out;
  if (game.setCount() == 0 || !validRange(game, range))
    return out;
  const SetRule &set = game.set(1);
  // An upside-down set would make high - low + 1 wrap around and spoil the size of the table.
  if (set.high < set.low)
    return out;
  const unsigned low = set.low, high = set.high;
  const unsigned positions = countedPositions(game);
  const Occurrences occurrences(game, range.startDraw(), range.endDraw, low, high, positions);

  auto append = [&](const Combination &c) {
    // full is set only when one more result qualifies, so a list that just reaches the limit is
    // not marked.
    if (out.results.size() >= kMaxCombinationResults) {
      out.full = true;
      return false;
    }
    out.results.push_back(c);
    return true;
  };

  Combination c;
  c.positions = positions;
  c.size = 2;
  for (unsigned first = low; first <= high; ++first) {
    if (progress) {
      c.first = c.second = uint16_t(first);
      progress(c, out);
    }
    // Starting at first gives each pair once, in ascending order, and includes a number paired
    // with itself.
    for (unsigned second = first; second <= high; ++second) {
      c.first = uint16_t(first);
      c.second = uint16_t(second);
      occurrences.count(c);
      if (c.total >= minHits && !append(c))
        return out;
    }
  }

  // Fixed before the loop, because the triples are appended to the same vector and must not be
  // extended themselves.
  const size_t pairs = out.results.size();
  for (size_t i = 0; i < pairs; ++i) {
    // A copy, since append can move the vector's elements while t is in use.
    Combination t = out.results[i];
    t.size = 3;
    if (progress) {
      t.third = t.second;
      progress(t, out);
    }
    // Starting at the pair's second number keeps the triple ascending, as count needs, and builds
    // it from one pair only: 3, 8, 20 comes from 3, 8.
    for (unsigned third = t.second; third <= high; ++third) {
      t.third = uint16_t(third);
      occurrences.count(t);
      if (t.total >= minHits && !append(t))
        return out;
    }
  }
  return out;
}

} // namespace zeblo
