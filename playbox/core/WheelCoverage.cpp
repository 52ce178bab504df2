/*
 * Keeps a cover count per target rank and changes it ticket by ticket or point by point. Whenever
 * a count leaves or reaches 0, the target moves out of or into the uncovered list, so the list is
 * exactly the targets with count 0. A swap takes two calls: weighSwap only reads the counts and
 * notes the ranks, makeSwap applies them, and no other change may come between.
 */
#include "playbox/core/WheelCoverage.h"

#include "playbox/core/WheelBounds.h"

#include <algorithm>
#include <numeric>

namespace zeblo {

namespace {

constexpr uint32_t kCovered = UINT32_MAX; // position of a target that is not in the uncovered list

PointMask point(unsigned p) { return PointMask(1) << p; }

} // namespace

WheelCoverage::WheelCoverage(const WheelShape &shape)
    : shape_(shape), rankTerms_(size_t(shape.v) * (shape.m + 1)), counts_(binomial(shape.v, shape.m), 0),
      uncovered_(counts_.size()), position_(counts_.size()) {
  // Without tickets every target is uncovered, and each rank starts at its own index.
  std::iota(uncovered_.begin(), uncovered_.end(), 0U);
  std::iota(position_.begin(), position_.end(), 0U);
  for (unsigned p = 0; p < shape.v; ++p)
    for (unsigned i = 0; i <= shape.m; ++i)
      rankTerms_[p * (shape.m + 1) + i] = uint32_t(std::min<uint64_t>(binomial(p, i), UINT32_MAX));
}

// Takes for each i from m down the largest remaining p with C(p, i) <= r. With m = 2, rank 4 gives
// point 3 (C(3, 2) = 3, rest 1), then point 1.
PointMask WheelCoverage::unrank(uint64_t r) const {
  PointMask target = 0;
  unsigned p = shape_.v;
  for (unsigned i = shape_.m; i > 0; --i) {
    do
      --p;
    while (rankTerms_[p * (shape_.m + 1) + i] > r);
    target |= point(p);
    r -= rankTerms_[p * (shape_.m + 1) + i];
  }
  return target;
}

template <class Visit> void WheelCoverage::forEachCovered(PointMask ticket, Visit &&visit) const {
  const PointMask outside = lowPoints(shape_.v) & ~ticket;
  for (unsigned i = shape_.t; i <= std::min(shape_.k, shape_.m); ++i)
    forEachSubset(ticket, i, [&](PointMask inner) {
      forEachSubset(outside, shape_.m - i, [&](PointMask outer) { visit(uint32_t(rank(inner | outer))); });
    });
}

void WheelCoverage::cover(uint32_t r) {
  const uint32_t at = position_[r];
  const uint32_t moved = uncovered_.back();
  uncovered_[at] = moved;
  position_[moved] = at;
  uncovered_.pop_back();
  // Must come last: when r is itself the last entry, moved equals r and its position was just
  // written.
  position_[r] = kCovered;
}

void WheelCoverage::uncover(uint32_t r) {
  position_[r] = uint32_t(uncovered_.size());
  uncovered_.push_back(r);
}

void WheelCoverage::addTicket(PointMask ticket) {
  forEachCovered(ticket, [&](uint32_t r) {
    if (counts_[r]++ == 0)
      cover(r);
  });
}

void WheelCoverage::removeTicket(PointMask ticket) {
  forEachCovered(ticket, [&](uint32_t r) {
    if (--counts_[r] == 0)
      uncover(r);
  });
}

uint64_t WheelCoverage::countCovered(PointMask ticket, Counted which) const {
  uint64_t n = 0;
  forEachCovered(ticket, [&](uint32_t r) {
    n += which == Counted::Any || (which == Counted::OnlyBySelf && counts_[r] == 1) ||
         (which == Counted::NotYet && counts_[r] == 0);
  });
  return n;
}

// The targets whose cover by this ticket changes hold exactly one of x and y, t-1 other points
// of the ticket and m-t points outside it: with x they lose the ticket, with y they gain it.
long WheelCoverage::weighSwap(PointMask ticket, unsigned x, unsigned y) {
  lost_.clear();
  won_.clear();
  long change = 0;
  const PointMask kept = ticket & ~point(x);
  const PointMask outside = lowPoints(shape_.v) & ~ticket & ~point(y);
  forEachSubset(kept, shape_.t - 1, [&](PointMask inner) {
    forEachSubset(outside, shape_.m - shape_.t, [&](PointMask outer) {
      const auto lost = uint32_t(rank(inner | outer | point(x)));
      const auto won = uint32_t(rank(inner | outer | point(y)));
      // A count of 1 will fall to 0 and a count of 0 will rise, so a negative change means fewer
      // uncovered targets.
      change += long(counts_[lost] == 1) - long(counts_[won] == 0);
      lost_.push_back(lost);
      won_.push_back(won);
    });
  });
  return change;
}

// Updates the counts only; the caller must exchange the points in its own ticket mask.
void WheelCoverage::makeSwap() {
  for (uint32_t r : lost_)
    if (--counts_[r] == 0)
      uncover(r);
  for (uint32_t r : won_)
    if (counts_[r]++ == 0)
      cover(r);
}

} // namespace zeblo
