// The search for a small wheel: a set of k-number tickets over v numbers such that whenever m of
// the drawn numbers are among the v, some ticket holds at least t of them ("t if m").
//
// A quick construction covers every target first; then simulated annealing on the uncovered
// targets (after Nurmela and Östergård, 1993) takes the wheel down one ticket at a time: the
// ticket that alone covers the fewest targets is dropped, and points of tickets are moved until
// no target is left uncovered, or the effort allowed for that size is spent. The search ends
// there, at the lower bound, when the time is up or when it is stopped, and hands back the
// smallest wheel it completed, proved target by target.
#pragma once

#include "playbox/core/WheelShape.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace zeblo {

// At most this many targets (C(v, m)) are searched and proved.
inline constexpr uint64_t kMaxWheelTargets = 2'000'000;

// Why no wheel of the shape is searched (an invalid shape, or too many targets); nothing when
// one can be.
std::optional<std::string> wheelSearchRefusal(const WheelShape &shape);

struct WheelProgress {
  size_t bestSize = 0;  // tickets of the smallest complete wheel so far
  size_t trying = 0;    // tickets of the wheel being worked on
  size_t uncovered = 0; // its targets not covered yet
  uint64_t lowerBound = 0;
  double seconds = 0;
};

struct WheelOptions {
  uint64_t seed = 1;
  double seconds = 10; // the time allowed
  // Moves allowed to complete each smaller size, per ticket and per possible point exchange
  // (k (v-k)); when they are spent, the search ends. This, not the clock, ends a search that
  // finishes in time, so a seed gives the same wheel.
  unsigned effort = 1000;
  std::stop_token stop;                                // a request ends the search early
  std::function<void(const WheelProgress &)> progress; // called about ten times a second
};

enum class WheelEnd { LowerBound, EffortSpent, TimeUp, Stopped };

struct WheelResult {
  std::vector<PointMask> tickets; // ascending
  uint64_t lowerBound = 0;
  bool proved = false; // false only through a fault of the search; such a wheel is never shown
  WheelEnd end = WheelEnd::EffortSpent;
  double seconds = 0;
};

// The smallest wheel found; the shape must pass wheelSearchRefusal.
WheelResult findWheel(const WheelShape &shape, const WheelOptions &options);

} // namespace zeblo
