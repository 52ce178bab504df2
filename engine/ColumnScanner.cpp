#include "engine/ColumnScanner.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zeblo::engine {
namespace {

constexpr unsigned kLanes = DrawColumns::kLanes;

template <class Lanes> Lanes loadLanes(const uint8_t *p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Bit l set when lane l of a comparison result is set.
template <class Mask> unsigned laneBits(Mask m) {
#if defined(__SSE2__)
  return unsigned(_mm_movemask_epi8(std::bit_cast<__m128i>(m)));
#else
  unsigned bits = 0;
  for (unsigned l = 0; l < kLanes; ++l)
    bits |= (m[l] ? 1u : 0u) << l;
  return bits;
#endif
}

} // namespace

void ColumnScanner::add(unsigned column, uint8_t value, uint8_t weight) {
  if (terms_ == kMaxTerms || (!anyColumn_ && column >= columns_.columns()))
    return;
  column_[terms_] = anyColumn_ ? nullptr : columns_.column(column);
  value_[terms_] = Lanes{} + value;
  weight_[terms_] = Lanes{} + weight;
  ++terms_;
}

uint32_t ColumnScanner::scan(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket, uint32_t firstDraw,
                             CompareResult *out) const {
  return anyColumn_ ? scanLanes<true>(from, to, minimum, ticket, firstDraw, out)
                    : scanLanes<false>(from, to, minimum, ticket, firstDraw, out);
}

// Draws are scored a block of four vectors at a time: the terms are walked once per block and
// one 64-bit mask tells which of its draws reach the minimum. The four vectors are written out
// by hand so that they stay in registers.
template <bool anyColumn>
uint32_t ColumnScanner::scanLanes(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket,
                                  uint32_t firstDraw, CompareResult *out) const {
  static_assert(DrawColumns::kBlock == 4 * kLanes);
  const unsigned terms = terms_;
  const unsigned columns = columns_.columns();
  const Lanes least = Lanes{} + minimum;
  uint32_t written = 0;
  for (unsigned k = from; k < to; k += DrawColumns::kBlock) {
    Lanes h0{}, h1{}, h2{}, h3{};
    for (unsigned j = 0; j < terms; ++j) {
      const Lanes value = value_[j];
      Lanes f0, f1, f2, f3;
      if constexpr (anyColumn) {
        f0 = f1 = f2 = f3 = Lanes{};
        for (unsigned c = 0; c < columns; ++c) {
          const uint8_t *column = columns_.column(c) + k;
          f0 |= Lanes(loadLanes<Lanes>(column) == value);
          f1 |= Lanes(loadLanes<Lanes>(column + kLanes) == value);
          f2 |= Lanes(loadLanes<Lanes>(column + 2 * kLanes) == value);
          f3 |= Lanes(loadLanes<Lanes>(column + 3 * kLanes) == value);
        }
      } else {
        const uint8_t *column = column_[j] + k;
        f0 = Lanes(loadLanes<Lanes>(column) == value);
        f1 = Lanes(loadLanes<Lanes>(column + kLanes) == value);
        f2 = Lanes(loadLanes<Lanes>(column + 2 * kLanes) == value);
        f3 = Lanes(loadLanes<Lanes>(column + 3 * kLanes) == value);
      }
      const Lanes weight = weight_[j];
      h0 += f0 & weight;
      h1 += f1 & weight;
      h2 += f2 & weight;
      h3 += f3 & weight;
    }
    uint64_t reached = uint64_t(laneBits(h0 >= least)) | uint64_t(laneBits(h1 >= least)) << kLanes |
                       uint64_t(laneBits(h2 >= least)) << (2 * kLanes) |
                       uint64_t(laneBits(h3 >= least)) << (3 * kLanes);
    if (to - k < DrawColumns::kBlock)
      reached &= (uint64_t(1) << (to - k)) - 1; // draws behind the run
    if (reached == 0)
      continue;
    uint8_t lane[DrawColumns::kBlock];
    std::memcpy(lane, &h0, kLanes);
    std::memcpy(lane + kLanes, &h1, kLanes);
    std::memcpy(lane + 2 * kLanes, &h2, kLanes);
    std::memcpy(lane + 3 * kLanes, &h3, kLanes);
    do {
      unsigned l = unsigned(std::countr_zero(reached));
      reached &= reached - 1;
      out[written++] = CompareResult{ticket, firstDraw + k + l, lane[l]};
    } while (reached);
  }
  return written;
}

} // namespace zeblo::engine
