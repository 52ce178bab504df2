/*
 * Stores the studied values and turns a choice or a wrapping step into the chosen signal.
 */
#include "statistics/ui/StudySelection.h"

#include "statistics/core/NumberFigures.h"

#include <algorithm>

namespace zeblo::ui {

namespace {

// Returns a reference so that choose can write through it; value() passes a copy because it is
// const.
unsigned &valueOf(StudyValues &values, StudyValue which) {
  switch (which) {
  case StudyValue::Set:
    return values.set;
  case StudyValue::HotRank:
    return values.hotRank;
  case StudyValue::ColdRank:
    return values.coldRank;
  case StudyValue::Number:
    break;
  }
  return values.number;
}

} // namespace

unsigned StudySelection::value(StudyValue which) const {
  StudyValues values = values_;
  return valueOf(values, which);
}

void StudySelection::choose(StudyValue which, unsigned value) {
  valueOf(values_, which) = value;
  emit chosen(which);
}

// Within 1 to 49, up from 49 gives 1, down from 1 gives 49, and down from 60 is clamped to 49.
// Testing the low end first also keeps 0 from being decremented. A high below low counts as low.
unsigned steppedValue(unsigned value, unsigned low, unsigned high, bool up) {
  high = std::max(low, high);
  if (up)
    return value >= high ? low : std::clamp(value + 1, low, high);
  return value <= low ? high : std::clamp(value - 1, low, high);
}

void StudySelection::step(StudyValue which, bool up, const SetRule &set) {
  const SetLimits limits = setDependentLimits(set);
  const bool rank = which == StudyValue::HotRank || which == StudyValue::ColdRank;
  const unsigned low = rank ? limits.rankLow : limits.numberLow;
  const unsigned high = rank ? limits.rankHigh : limits.numberHigh;
  choose(which, steppedValue(value(which), low, high, up));
}

} // namespace zeblo::ui
