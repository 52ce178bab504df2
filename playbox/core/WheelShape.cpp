/*
 * Tests a shape against the chain 1 <= t <= m <= k <= v <= 64 and names the first link that
 * breaks, and lists the points of a mask. A shape that passes has no zero field, since t is at
 * least 1 and the others are no smaller.
 */
#include "playbox/core/WheelShape.h"

namespace zeblo {

std::optional<std::string> wheelShapeError(const WheelShape &shape) {
  if (shape.v > kMaxWheelNumbers)
    return "a wheel holds at most " + std::to_string(kMaxWheelNumbers) + " numbers, not " +
           std::to_string(shape.v);
  if (shape.t < 1)
    return std::string("the guarantee must be at least 1");
  if (shape.t > shape.m)
    return "the guarantee (" + std::to_string(shape.t) +
           ") cannot exceed the numbers drawn among the wheel's (" + std::to_string(shape.m) + ")";
  if (shape.m > shape.k)
    return "the numbers drawn among the wheel's (" + std::to_string(shape.m) +
           ") cannot exceed the ticket size (" + std::to_string(shape.k) + ")";
  if (shape.k > shape.v)
    return "the ticket size (" + std::to_string(shape.k) + ") cannot exceed the wheel's numbers (" +
           std::to_string(shape.v) + ")";
  return std::nullopt;
}

// Each round clears the lowest set bit, so binary 10110 gives 1, 2, 4 and an empty mask an empty
// list.
std::vector<unsigned> pointsOf(PointMask mask) {
  std::vector<unsigned> points;
  for (; mask; mask &= mask - 1)
    points.push_back(unsigned(std::countr_zero(mask)));
  return points;
}

} // namespace zeblo
