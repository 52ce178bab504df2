// The figures the General Statistics dialog shows for one number of one set.
#pragma once

#include "gamefile/core/GameView.h"
#include "statistics/core/Rankings.h"

#include <cstdint>

namespace zeblo {

// The value that settles which number is studied: the number itself, its hot or its cold rank;
// Other for a change of anything else.
enum class FigureControl : unsigned { Other, DrawBoxNumber, HotRank, ColdRank };

// The graph the number cycle window shows; None while the window does not exist.
enum class CycleType : unsigned { None, DrawNumber, HotRank, ColdRank };

// R(s): the upper limit of the rank spins. It is the number count L of the set: ranks beyond L
// hold no number of the set.
unsigned rankCount(const SetRule &set);

struct SetLimits {
  unsigned numberLow = 0, numberHigh = 0; // the Draw Box number
  unsigned rankLow = 1, rankHigh = 0;     // the hot and the cold rank
  unsigned number = 0;                    // the Draw Box number after a change of set
};

// The limits of the number and the ranks after a change to the given set.
SetLimits setDependentLimits(const SetRule &set);

struct SpinValues {
  unsigned drawBoxNumber = 0;
  unsigned hotRank = 0;
  unsigned coldRank = 0;
  bool operator==(const SpinValues &) const = default;
};

struct NumberFigures {
  SpinValues spins; // the number and the ranks shown afterwards
  uint32_t hits = 0;
  uint32_t hotRankHits = 0;
  uint32_t coldRankHits = 0;
  uint32_t averageGap = 0;
  uint32_t maxGap = 0;
  uint32_t lastGap = 0;
  bool operator==(const NumberFigures &) const = default;
};

// Settles the studied number from the control that changed (for any other control from the
// graph the cycle window shows) and looks its figures up in the tables, whose rank hits must
// already be counted.
NumberFigures computeNumberFigures(const SetRule &set, const HotTable &hot, const ColdTable &cold,
                                   FigureControl changed, CycleType cycle, SpinValues read);

} // namespace zeblo
