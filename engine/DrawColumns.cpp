/*
 * Copies the chosen draw positions out of the draw records into one byte column each, checking the
 * size and the positions before it writes any column.
 */
#include "engine/DrawColumns.h"

#include <cstring>

namespace zeblo::engine {

bool DrawColumns::fill(const DrawRecord *draws, unsigned drawCount, const uint8_t *positions,
                       unsigned columns) {
  stride_ = size_t(drawCount) + kBlock;
  columns_ = 0;
  // The kBlock padding counts too: 4 columns leave room for 262144 / 4 - 64 = 65472 draws.
  if (columns == 0 || columns * stride_ > kCapacity)
    return false;
  for (unsigned c = 0; c < columns; ++c)
    if (positions[c] >= ZEBLO_MAX_PICKS)
      return false;
  for (unsigned c = 0; c < columns; ++c) {
    uint8_t *out = bytes_ + c * stride_;
    const unsigned p = positions[c];
    for (unsigned k = 0; k < drawCount; ++k)
      out[k] = draws[k].drawnNumbers[p];
    std::memset(out + drawCount, 0, kBlock);
  }
  columns_ = columns;
  return true;
}

} // namespace zeblo::engine
