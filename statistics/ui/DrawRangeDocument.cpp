/*
 * Holds the current draw range and announces every replacement through one signal that says what
 * differs.
 */
#include "statistics/ui/DrawRangeDocument.h"

namespace zeblo::ui {

void DrawRangeDocument::store(const DrawRange &range, DrawRangeChange change) {
  // Both comparisons need the old range, so they must come before the assignment.
  change.drawsMoved = !range_.sameDraws(range);
  change.trackingChanged = range_.tracking != range.tracking;
  range_ = range;
  emit changed(change);
}

void DrawRangeDocument::edit(const DrawRange &range, RangeControl edited) {
  DrawRangeChange change;
  change.edited = edited;
  store(range, change);
}

void DrawRangeDocument::reset(unsigned drawCount) {
  DrawRangeChange change;
  change.reset = true;
  store(defaultDrawRange(drawCount), change);
}

} // namespace zeblo::ui
