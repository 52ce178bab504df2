#include "engine/DrawBitmaps.h"

#include "engine/Avx2.h"
#include "engine/CompareResults.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zeblo::engine {
namespace {

constexpr unsigned kCounterBits = 5; // hits of a regular draw: at most the 17 picks bytes
constexpr unsigned kLanes = 4;       // words summed at once

typedef uint64_t Words __attribute__((vector_size(kLanes * sizeof(uint64_t))));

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
                       unsigned windowCount, Repeats repeats) {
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
        if (word & bit && repeats == Repeats::Count)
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

// One ticket's scan of a chunk: its terms as words of the bitmaps and their weights.
struct ScanJob {
  const BitSlicedTicket *ticket;
  const uint64_t *termBits[BitSlicedTicket::kMaxTerms];
  uint8_t weights[BitSlicedTicket::kMaxTerms];
  unsigned terms;
  const uint64_t *irregular;
  const DrawRecord *chunkDraws;
  const DrawWindow *windows;
  unsigned from, to;
  uint32_t minimum, least; // least: the minimum as the counters see it
  uint32_t ticketNumber, firstDraw;
};

// The bit-sliced sum of the terms' words at word w (kLanes words), in counters Bits wide
// (enough for the sum of the weights): counter bit i of the draws in c[i], and which draws
// reach the minimum in reached.
template <unsigned Bits>
[[gnu::always_inline]] inline void sumWords(const ScanJob &job, unsigned w, Words (&c)[Bits],
                                            Words &reached) {
  for (unsigned i = 0; i < Bits; ++i)
    c[i] = Words{};
  for (unsigned j = 0; j < job.terms; ++j) {
    Words b;
    std::memcpy(&b, job.termBits[j] + w, sizeof b);
    if (job.weights[j] == 1) {
#pragma GCC unroll 8
      for (unsigned i = 0; i < Bits; ++i) {
        const Words t = c[i] & b;
        c[i] ^= b;
        b = t;
      }
      continue;
    }
    for (unsigned level = 0; level < Bits; ++level) {
      if (!((job.weights[j] >> level) & 1u))
        continue;
      Words carry = b;
      for (unsigned i = level; i < Bits; ++i) {
        const Words t = c[i] & carry;
        c[i] ^= carry;
        carry = t;
      }
    }
  }
  // counter >= minimum, from the highest bit down.
  Words greater = {}, equal = ~Words{};
#pragma GCC unroll 8
  for (unsigned n = 0; n < Bits; ++n) {
    const unsigned i = Bits - 1 - n;
    if ((job.least >> i) & 1u) {
      equal &= c[i];
    } else {
      greater |= equal & c[i];
      equal &= ~c[i];
    }
  }
  reached = job.least >> Bits ? Words{} : (greater | equal);
}

// Writes the results of the draws `due` of one word without irregular draws, whose counter
// words are plane: the hits of draw b are bit b of each.
template <unsigned Bits>
[[gnu::always_inline]] inline uint32_t readOut(const uint64_t (&plane)[Bits], uint64_t due, uint32_t ticket,
                                               uint32_t firstDraw, CompareResult *out) {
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

// The same for a word holding irregular draws (odd), which are scored on their records.
[[gnu::noinline]] uint32_t readOutIrregular(const ScanJob &job, const uint64_t *plane, unsigned bits,
                                            uint64_t due, uint64_t odd, unsigned first, CompareResult *out) {
  uint32_t n = 0;
  while (due) {
    const unsigned b = unsigned(std::countr_zero(due));
    due &= due - 1;
    const unsigned k = first + b;
    uint32_t hits = 0;
    if ((odd >> b) & 1u) {
      hits = job.ticket->hitsOn(job.chunkDraws[k], job.windows);
      if (hits < job.minimum)
        continue;
    } else {
      for (unsigned i = 0; i < bits; ++i)
        hits |= uint32_t((plane[i] >> b) & 1u) << i;
    }
    out[n++] = CompareResult{job.ticketNumber, job.firstDraw + k, hits};
  }
  return n;
}

// The scan with counters Bits wide.
template <unsigned Bits>
[[gnu::always_inline]] inline uint32_t scanWith(const ScanJob &job, CompareResult *out) {
  uint32_t written = 0;
  for (unsigned w = job.from / 64 / kLanes * kLanes; w * 64 < job.to; w += kLanes) {
    Words c[Bits], reached;
    sumWords<Bits>(job, w, c, reached);
    for (unsigned l = 0; l < kLanes; ++l) {
      uint64_t plane[Bits];
#pragma GCC unroll 8
      for (unsigned i = 0; i < Bits; ++i)
        plane[i] = c[i][l];
      const uint64_t range = drawsOfWord(w + l, job.from, job.to);
      const uint64_t odd = job.irregular[w + l] & range;
      const uint64_t due = reached[l] & range;
      const unsigned first = (w + l) * 64;
      if (odd == 0)
        written += readOut<Bits>(plane, due, job.ticketNumber, job.firstDraw + first, out + written);
      else
        written += readOutIrregular(job, plane, Bits, (due & ~odd) | odd, odd, first, out + written);
    }
  }
  return written;
}

using ScanFunction = uint32_t (*)(const ScanJob &, CompareResult *);

// Each counter width built for AVX2 and for the baseline processor.
template <unsigned Bits> [[ZEBLO_AVX2]] uint32_t scanAvx2(const ScanJob &job, CompareResult *out) {
  return scanWith<Bits>(job, out);
}
template <unsigned Bits> uint32_t scanBaseline(const ScanJob &job, CompareResult *out) {
  return scanWith<Bits>(job, out);
}

// The scan for counters `bits` wide (1 to 5).
ScanFunction scanFor(unsigned bits) {
  static constexpr ScanFunction avx2[] = {scanAvx2<1>, scanAvx2<2>, scanAvx2<3>, scanAvx2<4>, scanAvx2<5>};
  static constexpr ScanFunction baseline[] = {scanBaseline<1>, scanBaseline<2>, scanBaseline<3>,
                                              scanBaseline<4>, scanBaseline<5>};
  return (hasAvx2() ? avx2 : baseline)[bits - 1];
}

} // namespace

uint32_t BitSlicedTicket::scan(const DrawBitmaps &bitmaps, const DrawRecord *chunkDraws,
                               const DrawWindow *windows, unsigned from, unsigned to, uint32_t minimum,
                               uint32_t ticket, uint32_t firstDraw, CompareResult *out) const {
  ScanJob job;
  job.ticket = this;
  job.terms = terms_;
  for (unsigned j = 0; j < terms_; ++j) {
    job.termBits[j] = bitmaps.bits(term_[j].window, term_[j].number);
    job.weights[j] = term_[j].weight;
  }
  job.irregular = bitmaps.irregular();
  job.chunkDraws = chunkDraws;
  job.windows = windows;
  job.from = from;
  job.to = to;
  job.minimum = minimum;
  job.ticketNumber = ticket;
  job.firstDraw = firstDraw;
  // Counters just wide enough for the ticket's weights: fewer bits to add and to read out.
  const unsigned bits = std::max(unsigned(std::bit_width(weights_)), 1u);
  job.least = std::min<uint32_t>(minimum, 1u << bits);
  return scanFor(std::min(bits, kCounterBits))(job, out);
}

} // namespace zeblo::engine
