// Chosen draw positions of a run of draws, stored column by column: the numbers one position
// holds in consecutive draws lie side by side, so one vector load brings that position of
// sixteen draws. A table lives on the stack of one call; its capacity bounds what it holds.
#pragma once

#include "engine/ZebloEngine.h"

#include <cstddef>
#include <cstdint>

namespace zeblo::engine {

class DrawColumns {
public:
  static constexpr unsigned kLanes = 16; // draws per vector
  static constexpr unsigned kBlock = 64; // draws a scan reads at once
  static constexpr size_t kCapacity = 256 * 1024;

  // Takes the numbers at positions[0..columns) of draws[0..drawCount). False, holding nothing,
  // when they do not fit or a position lies outside a draw.
  bool fill(const DrawRecord *draws, unsigned drawCount, const uint8_t *positions, unsigned columns);

  // drawCount numbers followed by kBlock zero bytes, so a block may start at any draw.
  const uint8_t *column(unsigned c) const { return bytes_ + c * stride_; }
  unsigned columns() const { return columns_; }

private:
  size_t stride_ = 0;
  unsigned columns_ = 0;
  uint8_t bytes_[kCapacity]; // left unset until filled
};

} // namespace zeblo::engine
