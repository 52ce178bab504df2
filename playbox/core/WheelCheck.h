// The proof of a wheel: every m-point target of its v numbers, one after the other, against the
// tickets, so that no wheel is shown or written on the search's word alone.
#pragma once

#include "playbox/core/WheelShape.h"

#include <optional>
#include <vector>

namespace zeblo {

// The first target (colex order) that no ticket covers t-wise; nothing when every one is covered.
std::optional<PointMask> uncoveredTarget(const WheelShape &shape, const std::vector<PointMask> &tickets);

// True when every ticket holds exactly k of the v numbers and every target is covered.
bool isProvedWheel(const WheelShape &shape, const std::vector<PointMask> &tickets);

} // namespace zeblo
