// The figures the General Statistics dialog shows for one number of one set.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/Rankings.h"

#include <cstdint>

namespace zeblo {

// The dialog's controls that settle which number is studied.
enum class FigureControl : unsigned { DrawBoxNumber = 194, HotRank = 208, ColdRank = 207, Other = 0 };

// The graph the number cycle window shows; None while the window does not exist.
enum class CycleType : unsigned { None = 0, DrawNumber = 211, HotRank = 212, ColdRank = 213 };

// R(s): the upper limit of the rank spins. It is the number count L of the set: ranks beyond L
// hold no number of the set.
unsigned rankCount(const SetRule &set);

struct SetLimits {
  unsigned numberLow = 0, numberHigh = 0; // spin 194
  unsigned rankLow = 1, rankHigh = 0;     // spins 208 and 207
  unsigned number = 0;                    // spin 194's value after a change of set
};

// The limits of the spins after the Set spin changed to set s (0-based).
SetLimits setDependentLimits(const SetRule &set);

struct SpinValues {
  unsigned drawBoxNumber = 0; // spin 194
  unsigned hotRank = 0;       // spin 208
  unsigned coldRank = 0;      // spin 207
  bool operator==(const SpinValues &) const = default;
};

struct NumberFigures {
  SpinValues spins;          // the values the three spins show afterwards
  uint32_t hits = 0;         // 209
  uint32_t hotRankHits = 0;  // 215
  uint32_t coldRankHits = 0; // 214
  uint32_t averageGap = 0;   // 204
  uint32_t maxGap = 0;       // 205
  uint32_t lastGap = 0;      // 206
  bool operator==(const NumberFigures &) const = default;
};

// Settles the studied number from the control that changed (for any other control from the
// graph the cycle window shows) and looks its figures up in the tables, whose rank hits must
// already be counted.
NumberFigures computeNumberFigures(const SetRule &set, const HotTable &hot, const ColdTable &cold,
                                   FigureControl changed, CycleType cycle, SpinValues read);

} // namespace zeblo
