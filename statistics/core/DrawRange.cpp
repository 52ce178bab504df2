/*
 * Sets up, limits and corrects the three values of a draw range against the number of draws in a
 * game. Validation first corrects the control that changed, which may beep, then silently brings
 * the other values into line, and last derives new limits for the draws to use. With no draws at
 * all, every limit becomes 0.
 */
#include "statistics/core/DrawRange.h"

#include <algorithm>

namespace zeblo {

DrawRange defaultDrawRange(unsigned drawCount) {
  DrawRange range;
  range.endDraw = drawCount;
  range.drawsToUse = std::min(drawCount, 100u);
  range.tracking = std::min(range.drawsToUse, 25u);
  return range;
}

// The end is lowered first because the length is then limited by the new end. Tracking passes
// through unchanged.
DrawRange clampedToDraws(DrawRange range, unsigned drawCount) {
  range.endDraw = std::min<uint32_t>(range.endDraw, drawCount);
  range.drawsToUse = std::min(range.drawsToUse, range.endDraw);
  return range;
}

unsigned rangeFloor(unsigned drawCount) { return std::min(drawCount, 10u); }

SpinLimits drawsToUseLimitsAtCreation(const DrawRange &range, unsigned drawCount) {
  // The end draw may lie below the floor, so the lower limit follows it down and low never exceeds
  // high.
  return {std::min(rangeFloor(drawCount), range.endDraw), range.endDraw};
}

SpinLimits trackingLimits(unsigned drawCount) { return {rangeFloor(drawCount), drawCount}; }
SpinLimits endDrawLimits(unsigned drawCount) { return {rangeFloor(drawCount), drawCount}; }

namespace {

// Brings value into low .. high; true when it had to be changed.
bool clampInto(uint32_t &value, uint32_t low, uint32_t high) {
  // Callers must pass low <= high; rangeFloor ensures this by never exceeding the draw count.
  if (value < low) {
    value = low;
    return true;
  }
  if (value > high) {
    value = high;
    return true;
  }
  return false;
}

} // namespace

RangeValidation validateDrawRange(DrawRange read, RangeControl changed, unsigned drawCount) {
  RangeValidation result;
  DrawRange &r = read;
  const uint32_t floor = rangeFloor(drawCount);

  switch (changed) {
  case RangeControl::DrawsToUse:
    // Tracking may itself exceed the end draw here; the last adjustment below then brings the
    // length back to the end.
    if (r.drawsToUse < r.tracking) {
      r.drawsToUse = r.tracking;
      result.beep = true;
    } else if (r.drawsToUse > r.endDraw) {
      r.drawsToUse = r.endDraw;
      result.beep = true;
    }
    break;
  case RangeControl::Tracking:
    result.beep = clampInto(r.tracking, floor, drawCount);
    break;
  case RangeControl::EndDraw:
    result.beep = clampInto(r.endDraw, floor, drawCount);
    // Set even when the value was in range, since the user has picked another draw.
    result.endDateChanged = true;
    break;
  case RangeControl::Other:
    break;
  }

  // Draws may have been erased while the selector stayed open with older values: the end draw
  // and tracking never point beyond the draw table.
  if (changed != RangeControl::EndDraw && clampInto(r.endDraw, floor, drawCount))
    result.endDateChanged = true;
  // The result is ignored on purpose: only a correction of the changed control sets the beep.
  if (changed != RangeControl::Tracking)
    clampInto(r.tracking, floor, drawCount);

  if (r.drawsToUse > r.endDraw || r.tracking >= r.endDraw)
    r.drawsToUse = r.endDraw;
  else if (r.drawsToUse < r.tracking)
    r.drawsToUse = r.tracking;

  // With 80 draws, an end of 100, a length of 100 and tracking 25 read under Other become 80, 80
  // and 25, with limits 25 .. 80 and no beep.
  result.range = r;
  result.drawsToUse = {std::min(r.tracking, r.endDraw), r.endDraw};
  return result;
}

} // namespace zeblo
