// Scores one ticket against a run of draws held as DrawColumns, 64 draws at a time. The
// ticket's hits on a draw are a sum of weighted terms: a term adds its weight when its column
// holds its value.
#pragma once

#include "engine/Avx2.h"
#include "engine/DrawColumns.h"

namespace zeblo::engine {

class ColumnScanner {
public:
  static constexpr unsigned kMaxTerms = 64;
  // The hits of a draw are counted in one byte: the weights of a ticket's terms must not add
  // up to more than this.
  static constexpr unsigned kMaxHits = 255;

  explicit ColumnScanner(const DrawColumns &columns) : columns_(columns) {}

  // Starts a ticket: no terms.
  void clear() { terms_ = 0; }
  // Adds a term; the callers' plans never give more than kMaxTerms terms nor a column outside
  // the table, and such a term would be ignored.
  void add(unsigned column, uint8_t value, uint8_t weight);

  // Writes CompareResult{ticket, firstDraw + k, hits} for every draw k in [from, to) whose
  // hits reach minimum, in draw order, from out on; returns how many.
  uint32_t scan(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket, uint32_t firstDraw,
                CompareResult *out) const;

private:
  // The scan with vectors of V, built for AVX2 (32 draws a vector) and for the baseline
  // processor (16).
  template <class V>
  uint32_t scanLanes(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket, uint32_t firstDraw,
                     CompareResult *out) const;
  [[ZEBLO_AVX2]] uint32_t scanAvx2(unsigned from, unsigned to, uint8_t minimum, uint32_t ticket,
                                   uint32_t firstDraw, CompareResult *out) const;

  const DrawColumns &columns_;
  unsigned terms_ = 0;
  const uint8_t *column_[kMaxTerms] = {};
  uint8_t value_[kMaxTerms] = {};
  uint8_t weight_[kMaxTerms] = {};
};

} // namespace zeblo::engine
