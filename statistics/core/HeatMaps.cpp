/*
 * Counts, for one set of a game, how often each number fell at each position and how often two
 * numbers came out in the same draw. Both functions clamp the range to the existing draws, size a
 * zeroed grid, fill it draw by draw and finally record the largest cell. An empty range returns
 * the zeroed grid at full size, while an unknown set returns a default map.
 */
#include "statistics/core/HeatMaps.h"

#include "statistics/core/Rankings.h"

#include <algorithm>

namespace zeblo {

namespace {

HeatMap emptyMap(unsigned rows, unsigned columns) {
  HeatMap map;
  map.rows = rows;
  map.columns = columns;
  // Cells are stored row by row, so cell (r, c) is at r * columns + c; both fillers index this
  // way.
  map.cells.assign(size_t(rows) * columns, 0);
  return map;
}

void findLargest(HeatMap &map) {
  // A set without numbers or positions has no cells, and the end iterator must not be
  // dereferenced.
  map.largest = map.cells.empty() ? 0 : *std::max_element(map.cells.begin(), map.cells.end());
}

} // namespace

HeatMap positionHeatMap(const GameView &game, const DrawRange &range, unsigned s) {
  if (s >= game.setCount())
    return {};
  // s counts from 0 here, while game.set counts from 1.
  const SetRule &set = game.set(s + 1);
  const unsigned numbers = setNumberCount(set);
  const SetPositions pos = rankedPositions(game, s);
  HeatMap map = emptyMap(numbers, pos.count);
  const DrawRange counted = clampedToDraws(range, game.drawCount());
  if (counted.empty())
    return map;
  for (uint32_t k = counted.startDraw(); k <= counted.endDraw; ++k) {
    const uint8_t *drawn = game.draw(k - 1).drawnNumbers + pos.first;
    // Numbers outside the set are skipped, which keeps the index inside the grid. With low 1 and 6
    // columns, number 17 at p = 2 goes to cell 16 * 6 + 2 = 98.
    for (unsigned p = 0; p < pos.count; ++p)
      if (drawn[p] >= set.low && unsigned(drawn[p] - set.low) < numbers)
        ++map.cells[size_t(drawn[p] - set.low) * map.columns + p];
  }
  findLargest(map);
  return map;
}

HeatMap pairMatrix(const GameView &game, const DrawRange &range, unsigned s) {
  if (s >= game.setCount())
    return {};
  const SetRule &set = game.set(s + 1);
  const unsigned numbers = setNumberCount(set);
  const SetPositions pos = rankedPositions(game, s);
  HeatMap map = emptyMap(numbers, numbers);
  const DrawRange counted = clampedToDraws(range, game.drawCount());
  if (counted.empty())
    return map;
  std::vector<unsigned> rows; // the draw's numbers of the set as rows, each once
  rows.reserve(pos.count);
  for (uint32_t k = counted.startDraw(); k <= counted.endDraw; ++k) {
    const uint8_t *drawn = game.draw(k - 1).drawnNumbers + pos.first;
    rows.clear();
    for (unsigned p = 0; p < pos.count; ++p)
      if (drawn[p] >= set.low && unsigned(drawn[p] - set.low) < numbers)
        rows.push_back(drawn[p] - set.low);
    // Sorting brings equal rows together for unique and makes rows[a] < rows[b] below, so each
    // pair lands above the diagonal. Rows 2, 6 and 11 count the pairs (2, 6), (2, 11) and (6, 11).
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (size_t a = 0; a < rows.size(); ++a)
      for (size_t b = a + 1; b < rows.size(); ++b)
        ++map.cells[size_t(rows[a]) * numbers + rows[b]];
  }
  // Counted above the diagonal only; the lower half mirrors it.
  for (unsigned a = 0; a < numbers; ++a)
    for (unsigned b = a + 1; b < numbers; ++b)
      map.cells[size_t(b) * numbers + a] = map.cells[size_t(a) * numbers + b];
  // The diagonal stays 0 because no number is paired with itself, so the largest cell is a true
  // pair count.
  findLargest(map);
  return map;
}

} // namespace zeblo
