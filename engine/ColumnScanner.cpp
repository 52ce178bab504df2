#include "engine/ColumnScanner.h"

#include "engine/Avx2.h"
#include "engine/CompareResults.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zeblo::engine {
namespace {

// Vectors go by reference: 32-byte vectors by value would pass differently with and without AVX.
template <class V> [[gnu::always_inline]] inline void loadLanes(V &v, const uint8_t *p) {
  std::memcpy(&v, p, sizeof v);
}

// Bit l set when lane l of a comparison result is set, 16 lanes at a time.
template <class Mask> [[gnu::always_inline]] inline uint32_t laneBits(const Mask &m) {
  constexpr unsigned lanes = sizeof(Mask);
#if defined(__SSE2__)
  __m128i part[lanes / 16];
  std::memcpy(part, &m, sizeof part);
  uint32_t bits = 0;
  for (unsigned i = 0; i < lanes / 16; ++i)
    bits |= uint32_t(_mm_movemask_epi8(part[i])) << (16 * i);
  return bits;
#else
  uint32_t bits = 0;
  for (unsigned l = 0; l < lanes; ++l)
    bits |= (m[l] ? 1u : 0u) << l;
  return bits;
#endif
}

typedef uint8_t Lanes16 __attribute__((vector_size(16)));
typedef uint8_t Lanes32 __attribute__((vector_size(32)));

} // namespace

void ColumnScanner::add(unsigned column, uint8_t value, uint8_t weight) {
  if (terms_ == kMaxTerms || column >= columns_.columns())
    return;
  column_[terms_] = columns_.column(column);
  value_[terms_] = value;
  weight_[terms_] = weight;
  ++terms_;
}

uint32_t ColumnScanner::scan(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket, uint32_t firstDraw,
                             CompareResult *out) const {
  if (hasAvx2())
    return scanAvx2(from, to, minimum, ticket, firstDraw, out);
  return scanLanes<Lanes16>(from, to, minimum, ticket, firstDraw, out);
}

// Draws are scored a block of 64 at a time: the terms are walked once per block and one
// 64-bit mask tells which of its draws reach the minimum. The block's vectors are unrolled so
// that they stay in registers.
template <class V>
[[gnu::always_inline]] inline uint32_t ColumnScanner::scanLanes(unsigned from, unsigned to, uint8_t minimum,
                                                                uint32_t ticket, uint32_t firstDraw,
                                                                CompareResult *out) const {
  constexpr unsigned lanes = sizeof(V), vectors = DrawColumns::kBlock / lanes;
  const unsigned terms = terms_;
  const V least = V{} + minimum;
  uint32_t written = 0;
  for (unsigned k = from; k < to; k += DrawColumns::kBlock) {
    V h[vectors] = {};
    for (unsigned j = 0; j < terms; ++j) {
      const V value = V{} + value_[j];
      const V weight = V{} + weight_[j];
      const uint8_t *column = column_[j] + k;
#pragma GCC unroll 4
      for (unsigned v = 0; v < vectors; ++v) {
        V d;
        loadLanes(d, column + v * lanes);
        h[v] += V(d == value) & weight;
      }
    }
    uint64_t reached = 0;
#pragma GCC unroll 4
    for (unsigned v = 0; v < vectors; ++v) {
      const auto r = h[v] >= least;
      reached |= uint64_t(laneBits(r)) << (v * lanes);
    }
    if (to - k < DrawColumns::kBlock)
      reached &= (uint64_t(1) << (to - k)) - 1; // draws behind the run
    if (reached == 0)
      continue;
    uint8_t lane[DrawColumns::kBlock];
    std::memcpy(lane, h, sizeof lane);
    do {
      unsigned l = unsigned(std::countr_zero(reached));
      reached &= reached - 1;
      writeResult(out + written++, ticket, firstDraw + k + l, lane[l]);
    } while (reached);
  }
  return written;
}

// After scanLanes, so that it is inlined here and built for AVX2.
uint32_t ColumnScanner::scanAvx2(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket,
                                 uint32_t firstDraw, CompareResult *out) const {
  return scanLanes<Lanes32>(from, to, minimum, ticket, firstDraw, out);
}

} // namespace zeblo::engine
