// The check of every stored draw: the basic format of each number and date, and the range of
// each number within its set.
#pragma once

#include "base/Message.h"
#include "gamefile/core/GameView.h"

#include <functional>
#include <optional>

namespace zeblo {

enum class DrawProblem {
  InvalidValue,    // a number above 99, year 0, month outside 1..12 or day outside 1..31
  NumberOutOfRange // a number outside its set's low..high
};

struct DrawCheckFailure {
  DrawProblem problem = DrawProblem::InvalidValue;
  unsigned drawNumber = 0; // 1-based
  unsigned number = 0;     // the number found (0 for an invalid value)

  bool operator==(const DrawCheckFailure &) const = default;
};

// The first problem over all draws in order, or nothing when every draw passes. Range problems
// are not looked for while rangeErrorsAccepted is set.
std::optional<DrawCheckFailure> findDrawProblem(const GameView &game, bool rangeErrorsAccepted);

// "Invalid Game File" for an invalid value, the "Number Out of Range" question for a range
// problem.
Message drawProblemMessage(const DrawCheckFailure &failure);

// The whole check as the windows run it: an invalid value is shown and ends the check; a range
// problem is asked about, and Yes sets rangeErrorsAccepted and goes on. True when every draw
// passed or was accepted.
bool checkDraws(const GameView &game, bool &rangeErrorsAccepted,
                const std::function<MessageAnswer(const Message &)> &show);

} // namespace zeblo
