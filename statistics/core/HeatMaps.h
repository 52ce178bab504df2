// The heat maps of one set over the draw range: each number by its position in the draw, and
// how often two numbers were drawn together.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/DrawRange.h"

#include <cstdint>
#include <vector>

namespace zeblo {

// A table of counts; row r and column c hold cells[r * columns + c].
struct HeatMap {
  unsigned rows = 0;
  unsigned columns = 0;
  std::vector<uint32_t> cells;
  uint32_t largest = 0; // the top of the colour scale
  uint32_t at(unsigned r, unsigned c) const { return cells[size_t(r) * columns + c]; }
};

// Row i is the number low + i of set s (0-based), column p its p-th place among the set's
// numbers of a draw.
HeatMap positionHeatMap(const GameView &game, const DrawRange &range, unsigned s);

// Row and column i are the number low + i; a cell counts the draws with both numbers. The map is
// symmetric and its diagonal is empty.
HeatMap pairMatrix(const GameView &game, const DrawRange &range, unsigned s);

} // namespace zeblo
