// The incremental bookkeeping of the wheel search: for every target (an m-point mask, known by
// its colex rank) how many tickets cover it, and the list of the uncovered ones. Moving one
// point of a ticket touches only the targets that hold exactly one of the two points, so a move
// is weighed and made in time proportional to those few targets, never to all of them.
#pragma once

#include "playbox/core/WheelShape.h"

#include <cstdint>
#include <vector>

namespace zeblo {

class WheelCoverage {
public:
  explicit WheelCoverage(const WheelShape &shape);

  const WheelShape &shape() const { return shape_; }
  uint64_t targetCount() const { return counts_.size(); }
  size_t uncoveredCount() const { return uncovered_.size(); }
  PointMask uncoveredTarget(size_t i) const { return unrank(uncovered_[i]); }
  uint32_t coverCount(PointMask target) const { return counts_[rank(target)]; }

  void addTicket(PointMask ticket);
  void removeTicket(PointMask ticket);
  // How many targets the ticket covers: all of them (`any`) or only those no other ticket covers
  // (it must be one of the tickets), or those no ticket covers yet (it must not be one).
  enum class Counted { Any, OnlyBySelf, NotYet };
  uint64_t countCovered(PointMask ticket, Counted which) const;

  // The change of the uncovered count when the ticket's point x is replaced by point y (x in the
  // ticket, y not); remembers the targets concerned for makeSwap of the same move.
  long weighSwap(PointMask ticket, unsigned x, unsigned y);
  // Makes the move weighed last.
  void makeSwap();

  uint64_t rank(PointMask target) const {
    uint64_t r = 0;
    const uint32_t *terms = rankTerms_.data() + 1;
    for (; target; target &= target - 1, ++terms)
      r += terms[unsigned(std::countr_zero(target)) * (shape_.m + 1)];
    return r;
  }
  PointMask unrank(uint64_t rank) const;

private:
  template <class Visit> void forEachCovered(PointMask ticket, Visit &&visit) const;
  void cover(uint32_t rank);
  void uncover(uint32_t rank);

  WheelShape shape_;
  // C(p, i) for the ranks: entry p * (m + 1) + i (the few a rank never reaches cut to 32 bits).
  std::vector<uint32_t> rankTerms_;
  std::vector<uint32_t> counts_;     // tickets covering each target, by rank
  std::vector<uint32_t> uncovered_;  // ranks of the targets with count 0
  std::vector<uint32_t> position_;   // index in uncovered_ of each uncovered target
  std::vector<uint32_t> lost_, won_; // targets of the move weighed last
};

} // namespace zeblo
