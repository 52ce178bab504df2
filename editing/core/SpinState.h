// What a numeric spin button holds, as the editing dialogs reason about it: its value within
// its limits, whether it is enabled and shown. A spin whose limits are one value is locked.
// Setting the limits or the value keeps the value within the limits, as the spin buttons do.
#pragma once

#include <algorithm>

namespace zeblo {

// What a spin button reported: an arrow, a new value, or the end of a spin.
enum class SpinEvent { UpArrow, DownArrow, Changed, EndSpin };

struct SpinState {
  int value = 0;
  int low = 0;
  int high = 0;
  bool enabled = true;
  bool visible = true;

  void setLimits(int newLow, int newHigh) {
    low = newLow;
    high = std::max(newLow, newHigh);
    value = std::clamp(value, low, high);
  }
  void set(int newValue) { value = std::clamp(newValue, low, high); }
  void lock(int newValue) {
    setLimits(newValue, newValue);
    value = newValue;
  }
  bool locked() const { return low == high; }

  bool operator==(const SpinState &) const = default;
};

} // namespace zeblo
