/*
 * Splits a span of records into runs at each appearance of a value, then scales those runs to bars
 * that fit a client area. The scan yields the lengths, the scale is derived from their largest and
 * their number, and a bar's height needs both results from the same lengths.
 */
#include "statistics/core/CycleLengths.h"

#include <algorithm>

namespace zeblo {

namespace {

// Records are 1-based, hence n - 1; n must be at least 1. The position limit keeps the loop inside
// the record's numbers.
bool recordHolds(const uint8_t *records, unsigned n, SetPositions positions, unsigned value) {
  const DrawRecord &record =
      *reinterpret_cast<const DrawRecord *>(records + size_t(ZEBLO_DRAW_RECORD_SIZE) * (n - 1));
  const unsigned end = std::min(positions.first + positions.count, unsigned(ZEBLO_MAX_PICKS));
  for (unsigned p = positions.first; p < end; ++p)
    if (record.drawnNumbers[p] == value)
      return true;
  return false;
}

} // namespace

CycleLengths computeCycleLengths(const uint8_t *records, unsigned first, unsigned last,
                                 SetPositions positions, unsigned value) {
  CycleLengths c;
  if (records == nullptr || first == 0 || first > last)
    return c;
  unsigned n = first;
  if (recordHolds(records, n, positions, value)) {
    c.startsWithAppearance = true;
    c.length[0] = 1;
    ++n;
  }
  unsigned i = 0;
  // Appearances at records 3 and 5 of 1 .. 6 give the lengths 2, 2 and 2: the record holding the
  // value opens the new run and counts in it.
  for (; n <= last; ++n) {
    if (!recordHolds(records, n, positions, value)) {
      ++c.length[i];
      continue;
    }
    // Ends the whole scan, so the records from this appearance on are in no length.
    if (i + 1 == kMaxCycles) // no room for another cycle
      break;
    ++i;
    c.length[i] = 1;
    c.lastIndex = i;
  }
  return c;
}

CycleScale cycleScale(const CycleLengths &cycles, unsigned w, unsigned h) {
  CycleScale s;
  for (unsigned i = 0; i <= cycles.lastIndex; ++i)
    s.m = std::max<unsigned>(s.m, cycles.length[i]);
  s.m = std::min(s.m, kCycleCap);
  // A span without a scanned record is drawn on the scale of a one-draw cycle.
  const unsigned halves = (std::max(s.m, 1u) + 1) / 2;
  // An even height per two draws makes the unit a whole number of pixels. With h = 400 and m = 40,
  // 328 / 20 gives 16, so the unit is 8 and the tallest bar 320. The test on h keeps the
  // subtraction from wrapping.
  unsigned even = (h > 72 ? (h - 72) / halves : 0) & ~1u;
  if (even == 0)
    even = 2;
  s.unit = even / 2;
  s.bars = cycles.barCount();
  s.slot = w > 43 ? (w - 43) / s.bars : 0;
  s.gap = s.slot / 2;
  s.barWidth = s.gap == 0 ? s.slot : s.slot - s.gap;
  return s;
}

// An index past the last bar gives height 0, not clipped.
unsigned cycleBarHeight(const CycleLengths &cycles, const CycleScale &scale, unsigned i, bool &clipped) {
  const unsigned length = i <= cycles.lastIndex ? cycles.length[i] : 0;
  clipped = length > kCycleCap;
  return (clipped ? kCycleCap : length) * scale.unit;
}

} // namespace zeblo
