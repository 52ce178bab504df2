#include "engine/DrawBitmaps.h"

#include "engine/CompareResults.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zeblo::engine {
namespace {

constexpr unsigned kCounterBits = 5; // hits of a regular draw: at most the 17 picks bytes
constexpr unsigned kLanes = 4;       // words summed at once

typedef uint64_t Words __attribute__((vector_size(kLanes * sizeof(uint64_t))));

// The bit-sliced sum of the terms' words at word w (kLanes words): counter bit i of draw l in
// sum[i], and which draws reach the minimum in reach. The counters are `bits` wide, enough for
// the sum of the weights. Built for AVX2 and for the baseline processor; the loader picks the
// one the processor runs.
__attribute__((target_clones("avx2", "default"))) void
sumWords(const uint64_t *const *termBits, const uint8_t *weights, unsigned terms, unsigned w,
         unsigned minimum, unsigned bits, uint64_t sum[kCounterBits][kLanes], uint64_t reach[kLanes]) {
  Words c[kCounterBits] = {};
  for (unsigned j = 0; j < terms; ++j) {
    Words b;
    std::memcpy(&b, termBits[j] + w, sizeof b);
    for (unsigned level = 0; level < bits; ++level) {
      if (!((weights[j] >> level) & 1u))
        continue;
      Words carry = b;
      for (unsigned i = level; i < bits; ++i) {
        const Words t = c[i] & carry;
        c[i] ^= carry;
        carry = t;
      }
    }
  }
  // counter >= minimum, from the highest bit down.
  Words greater = {}, equal = ~Words{};
  for (unsigned i = bits; i-- > 0;) {
    if ((minimum >> i) & 1u) {
      equal &= c[i];
    } else {
      greater |= equal & c[i];
      equal &= ~c[i];
    }
  }
  const Words reached = minimum >> bits ? Words{} : (greater | equal);
  std::memcpy(reach, &reached, sizeof reached);
  for (unsigned i = 0; i < bits; ++i)
    std::memcpy(sum[i], &c[i], sizeof c[i]);
}

// Draws [from, to) of word w.
uint64_t drawsOfWord(unsigned w, unsigned from, unsigned to) {
  const unsigned first = w * 64, end = first + 64;
  if (to <= first || from >= end)
    return 0;
  uint64_t mask = ~uint64_t(0);
  if (from > first)
    mask &= ~uint64_t(0) << (from - first);
  if (to < end)
    mask &= ~uint64_t(0) >> (end - to);
  return mask;
}

} // namespace

unsigned DrawBitmaps::chunkDraws(unsigned windows) {
  if (windows == 0 || windows > kMaxWindows)
    return 0;
  const size_t words = kCapacityWords / (size_t(windows) * kNumbers) / kLanes * kLanes;
  return unsigned(words * 64);
}

void DrawBitmaps::fill(const DrawRecord *draws, unsigned count, const DrawWindow *windows,
                       unsigned windowCount) {
  words_ = (count + 64 * kLanes - 1) / (64 * kLanes) * kLanes;
  std::memset(bits_, 0, sizeof(uint64_t) * windowCount * kNumbers * words_);
  std::memset(irregular_, 0, sizeof(uint64_t) * words_);
  for (unsigned k = 0; k < count; ++k) {
    const uint8_t *numbers = draws[k].drawnNumbers;
    const uint64_t bit = uint64_t(1) << (k % 64);
    for (unsigned g = 0; g < windowCount; ++g) {
      uint64_t *window = bits_ + size_t(g) * kNumbers * words_ + k / 64;
      for (unsigned p = windows[g].first; p < windows[g].last; ++p) {
        const unsigned n = numbers[p];
        if (n >= kNumbers)
          continue; // no ticket that is scanned this way holds it
        uint64_t &word = window[size_t(n) * words_];
        if (word & bit)
          irregular_[k / 64] |= bit;
        word |= bit;
      }
    }
  }
}

bool BitSlicedTicket::add(unsigned window, const uint8_t *values, unsigned n) {
  for (unsigned k = 0; k < n; ++k) {
    const uint8_t v = values[k];
    if (v >= DrawBitmaps::kNumbers || terms_ == kMaxTerms)
      return false;
    if (std::find(values, values + k, v) != values + k)
      continue; // counted with its first occurrence
    const auto weight = unsigned(std::count(values + k, values + n, v));
    weights_ += weight;
    if (weights_ >= (1u << kCounterBits))
      return false;
    term_[terms_++] = Term{uint8_t(window), v, uint8_t(weight)};
  }
  return true;
}

uint32_t BitSlicedTicket::hitsOn(const DrawRecord &draw, const DrawWindow *windows) const {
  uint32_t hits = 0;
  for (unsigned j = 0; j < terms_; ++j) {
    const DrawWindow &w = windows[term_[j].window];
    for (unsigned p = w.first; p < w.last; ++p)
      hits += draw.drawnNumbers[p] == term_[j].number ? term_[j].weight : 0u;
  }
  return hits;
}

namespace {

// Writes the results of the draws `due` of one word, whose counters are the first Bits words
// of sum at lane l: the hits of draw b are bit b of each counter word.
template <unsigned Bits>
uint32_t readOut(const uint64_t (*sum)[kLanes], unsigned l, uint64_t due, uint32_t ticket, uint32_t firstDraw,
                 CompareResult *out) {
  uint64_t plane[Bits];
#pragma GCC unroll 8
  for (unsigned i = 0; i < Bits; ++i)
    plane[i] = sum[i][l];
  CompareResult *at = out;
  while (due) {
    const unsigned b = unsigned(std::countr_zero(due));
    due &= due - 1;
    uint32_t hits = 0;
#pragma GCC unroll 8
    for (unsigned i = 0; i < Bits; ++i)
      hits |= uint32_t((plane[i] >> b) & 1u) << i;
    writeResult(at++, ticket, firstDraw + b, hits);
  }
  return uint32_t(at - out);
}

// The scan with counters Bits wide.
template <unsigned Bits, class IrregularHits>
uint32_t scanWith(const uint64_t *const *termBits, const uint8_t *weights, unsigned terms,
                  const DrawBitmaps &bitmaps, unsigned from, unsigned to, unsigned least,
                  const IrregularHits &irregularHits, uint32_t ticket, uint32_t firstDraw, CompareResult *out) {
  const uint64_t *const irregular = bitmaps.irregular();
  uint32_t written = 0;
  for (unsigned w = from / 64 / kLanes * kLanes; w * 64 < to; w += kLanes) {
    uint64_t sum[kCounterBits][kLanes], reach[kLanes];
    sumWords(termBits, weights, terms, w, least, Bits, sum, reach);
    for (unsigned l = 0; l < kLanes; ++l) {
      const uint64_t range = drawsOfWord(w + l, from, to);
      const uint64_t odd = irregular[w + l] & range;
      const uint64_t due = reach[l] & range;
      if (odd == 0)
        written += readOut<Bits>(sum, l, due, ticket, firstDraw + (w + l) * 64, out + written);
      else
        written += irregularHits(sum, l, (due & ~odd) | odd, odd, Bits, (w + l) * 64, out + written);
    }
  }
  return written;
}

} // namespace

uint32_t BitSlicedTicket::scan(const DrawBitmaps &bitmaps, const DrawRecord *chunkDraws,
                               const DrawWindow *windows, unsigned from, unsigned to, uint32_t minimum,
                               uint32_t ticket, uint32_t firstDraw, CompareResult *out) const {
  const uint64_t *termBits[kMaxTerms];
  uint8_t weights[kMaxTerms];
  for (unsigned j = 0; j < terms_; ++j) {
    termBits[j] = bitmaps.bits(term_[j].window, term_[j].number);
    weights[j] = term_[j].weight;
  }
  // Counters just wide enough for the ticket's weights: fewer bits to add and to read out.
  const unsigned bits = std::max(unsigned(std::bit_width(weights_)), 1u);
  const unsigned least = std::min<uint32_t>(minimum, 1u << bits);
  // A word holding irregular draws, which are scored on their records, goes draw by draw.
  const auto irregularHits = [&](const uint64_t(*sum)[kLanes], unsigned l, uint64_t due, uint64_t odd,
                                          unsigned counterBits, unsigned first, CompareResult *at) {
    uint32_t n = 0;
    while (due) {
      const unsigned b = unsigned(std::countr_zero(due));
      due &= due - 1;
      const unsigned k = first + b;
      uint32_t hits = 0;
      if ((odd >> b) & 1u) {
        hits = hitsOn(chunkDraws[k], windows);
        if (hits < minimum)
          continue;
      } else {
        for (unsigned i = 0; i < counterBits; ++i)
          hits |= uint32_t((sum[i][l] >> b) & 1u) << i;
      }
      at[n++] = CompareResult{ticket, firstDraw + k, hits};
    }
    return n;
  };
  switch (bits) {
  case 1:
    return scanWith<1>(termBits, weights, terms_, bitmaps, from, to, least, irregularHits, ticket, firstDraw, out);
  case 2:
    return scanWith<2>(termBits, weights, terms_, bitmaps, from, to, least, irregularHits, ticket, firstDraw, out);
  case 3:
    return scanWith<3>(termBits, weights, terms_, bitmaps, from, to, least, irregularHits, ticket, firstDraw, out);
  case 4:
    return scanWith<4>(termBits, weights, terms_, bitmaps, from, to, least, irregularHits, ticket, firstDraw, out);
  default:
    return scanWith<5>(termBits, weights, terms_, bitmaps, from, to, least, irregularHits, ticket, firstDraw, out);
  }
}

} // namespace zeblo::engine
