// The draw range shared by every statistic, its defaults and the Range Selector's validation.
#pragma once

#include <cstdint>

namespace zeblo {

// A correction made in a statistics dialog is signalled by this beep.
inline constexpr unsigned kCorrectionBeepHz = 885;
inline constexpr unsigned kCorrectionBeepMs = 50;

// Every statistic covers the draws startDraw() .. endDraw (1-based draw numbers).
struct DrawRange {
  uint32_t endDraw = 0;
  uint32_t drawsToUse = 0;
  uint32_t tracking = 0;

  uint32_t startDraw() const { return endDraw - drawsToUse + 1; }
  bool empty() const { return drawsToUse == 0 || endDraw == 0; }
  // The same draws, whatever the tracking.
  bool sameDraws(const DrawRange &other) const {
    return endDraw == other.endDraw && drawsToUse == other.drawsToUse;
  }
  bool operator==(const DrawRange &) const = default;
};

// The range after a game is opened or its draws change: the last 100 draws, tracking 25.
DrawRange defaultDrawRange(unsigned drawCount);

// The range as the statistics use it: its end never past the last draw, its length never past
// its end, so that no computation counts a draw that no longer exists.
DrawRange clampedToDraws(DrawRange range, unsigned drawCount);

// The value of the range that a change was made to; Other for none of them.
enum class RangeControl : unsigned { Other, DrawsToUse, Tracking, EndDraw };

// The lowest value of "Tracking" and "End": 10, or the draw count when a game has fewer draws,
// so that no draw number ever leaves 1 .. drawCount.
unsigned rangeFloor(unsigned drawCount);

struct SpinLimits {
  uint32_t low = 0;
  uint32_t high = 0;
  bool operator==(const SpinLimits &) const = default;
};

// Limits of the spins at creation: "Total Draws to Use" floor .. endDraw, the others floor .. drawCount.
SpinLimits drawsToUseLimitsAtCreation(const DrawRange &range, unsigned drawCount);
SpinLimits trackingLimits(unsigned drawCount);
SpinLimits endDrawLimits(unsigned drawCount);

struct RangeValidation {
  DrawRange range;             // the corrected values, to be stored and shown
  bool beep = false;           // a value of the changed control was corrected
  SpinLimits drawsToUse;       // new limits of "Total Draws to Use"
  bool endDateChanged = false; // the end draw's date must be shown again
};

// Validates the three values read from the Range Selector after `changed` reported a change.
RangeValidation validateDrawRange(DrawRange read, RangeControl changed, unsigned drawCount);

} // namespace zeblo
