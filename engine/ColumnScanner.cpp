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

bool ColumnScanner::add(unsigned column, uint8_t value, uint8_t weight) {
  if (terms_ == kMaxTerms || (!anyColumn_ && column >= columns_.columns()))
    return false;
  column_[terms_] = anyColumn_ ? nullptr : columns_.column(column);
  value_[terms_] = Lanes{} + value;
  weight_[terms_] = Lanes{} + weight;
  ++terms_;
  return true;
}

uint32_t ColumnScanner::scan(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket, uint32_t firstDraw,
                             CompareResult *out) const {
  return anyColumn_ ? scanLanes<true>(from, to, minimum, ticket, firstDraw, out)
                    : scanLanes<false>(from, to, minimum, ticket, firstDraw, out);
}

template <bool anyColumn>
uint32_t ColumnScanner::scanLanes(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket,
                                  uint32_t firstDraw, CompareResult *out) const {
  const unsigned terms = terms_;
  const unsigned columns = columns_.columns();
  const Lanes least = Lanes{} + minimum;
  uint32_t written = 0;
  for (unsigned k = from; k < to; k += kLanes) {
    Lanes hits{};
    if constexpr (anyColumn) {
      Lanes drawn[ZEBLO_MAX_PICKS];
      for (unsigned c = 0; c < columns; ++c)
        drawn[c] = loadLanes<Lanes>(columns_.column(c) + k);
      for (unsigned j = 0; j < terms; ++j) {
        Lanes found{};
        for (unsigned c = 0; c < columns; ++c)
          found |= Lanes(drawn[c] == value_[j]);
        hits += found & weight_[j];
      }
    } else {
      for (unsigned j = 0; j < terms; ++j)
        hits += Lanes(loadLanes<Lanes>(column_[j] + k) == value_[j]) & weight_[j];
    }
    unsigned reached = laneBits(hits >= least);
    if (to - k < kLanes)
      reached &= (1u << (to - k)) - 1; // lanes behind the run
    if (reached == 0)
      continue;
    uint8_t lane[kLanes];
    std::memcpy(lane, &hits, sizeof lane);
    do {
      unsigned l = unsigned(std::countr_zero(reached));
      reached &= reached - 1;
      out[written++] = CompareResult{ticket, firstDraw + k + l, lane[l]};
    } while (reached);
  }
  return written;
}

} // namespace zeblo::engine
