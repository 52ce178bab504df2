// The cycles of one value (a number or a rank) through a span of 24-byte records, and the scale
// of the bar graph that draws them.
#pragma once

#include "gamefile/core/GameView.h"

#include <array>
#include <cstdint>

namespace zeblo {

inline constexpr unsigned kMaxCycles = 400;
inline constexpr unsigned kCycleCap = 40; // lengths above it are drawn this high

struct CycleLengths {
  std::array<uint32_t, kMaxCycles> length{};
  unsigned lastIndex = 0;
  bool startsWithAppearance = false;
  unsigned barCount() const { return lastIndex + 1; }
};

// Scans records first .. last (1-based record numbers; record n starts at records + 24 * (n - 1))
// for `value` at the given positions. The first length is the run before the first appearance
// (the appearance included when the span starts with one); every further length runs from an
// appearance to the record before the next. No more than 400 lengths are kept.
CycleLengths computeCycleLengths(const uint8_t *records, unsigned first, unsigned last,
                                 SetPositions positions, unsigned value);

// The graph's scale for a client of width w and height h, in pixels.
struct CycleScale {
  unsigned m = 0;        // the largest length, at most 40
  unsigned unit = 1;     // pixels per draw
  unsigned bars = 1;     // bar count
  unsigned slot = 0;     // room per bar
  unsigned gap = 0;      // space after a bar
  unsigned barWidth = 0; // width of a bar
};

CycleScale cycleScale(const CycleLengths &cycles, unsigned w, unsigned h);

// Height of bar i in pixels; `clipped` tells that its real length is written above it.
unsigned cycleBarHeight(const CycleLengths &cycles, const CycleScale &scale, unsigned i, bool &clipped);

} // namespace zeblo
