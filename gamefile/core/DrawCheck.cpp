/*
 * Searches the stored draws for the first bad number or date and lets the user decide whether
 * range errors matter. checkDraws drives it: findDrawProblem returns a failure, drawProblemMessage
 * words it, and the caller's show function supplies the answer. The rangeErrorsAccepted flag
 * carries a Yes into the next search.
 */
#include "gamefile/core/DrawCheck.h"

#include <cstdio>

namespace zeblo {

namespace {

bool validDate(const DrawRecord &draw) {
  return draw.year != 0 && draw.month >= 1 && draw.month <= 12 && draw.day >= 1 && draw.day <= 31;
}

} // namespace

std::optional<DrawCheckFailure> findDrawProblem(const GameView &game, bool rangeErrorsAccepted) {
  for (unsigned k = 0; k < game.drawCount(); ++k) {
    const DrawRecord &draw = game.draw(k);
    unsigned position = 0;
    for (unsigned s = 1; s <= game.setCount(); ++s) {
      const SetRule &rule = game.set(s);
      // position runs on across the sets while i restarts: with sets drawing 5 and 1, positions 0
      // to 4 are held to set 1's range and position 5 to set 2's.
      for (unsigned i = 0; i < rule.drawn && position < ZEBLO_MAX_PICKS; ++i, ++position) {
        unsigned number = draw.drawnNumbers[position];
        // Tested before the range, so accepting range errors never lets a number above 99 or a bad
        // date through.
        if (number > 99 || !validDate(draw))
          return DrawCheckFailure{DrawProblem::InvalidValue, k + 1, number};
        if (!rangeErrorsAccepted && (number < rule.low || number > rule.high))
          return DrawCheckFailure{DrawProblem::NumberOutOfRange, k + 1, number};
      }
    }
  }
  return std::nullopt;
}

Message drawProblemMessage(const DrawCheckFailure &failure) {
  char text[256];
  if (failure.problem == DrawProblem::InvalidValue) {
    std::snprintf(text, sizeof text, "Draw %u contains an invalid character.\n   Open Terminated.",
                  failure.drawNumber);
    return Message{text, "Invalid Game File"};
  }
  std::snprintf(text, sizeof text,
                "Draw = %hu, Number = %hu\n\nSome operations will allow up to number %hu to be selected and "
                "displayed.\n\nIgnore error and continue?\n\n",
                static_cast<unsigned short>(failure.drawNumber), static_cast<unsigned short>(failure.number),
                static_cast<unsigned short>(99));
  return Message{text, "Number Out of Range", MessageIcon::Warning, MessageButtons::YesNo};
}

bool checkDraws(const GameView &game, bool &rangeErrorsAccepted,
                const std::function<MessageAnswer(const Message &)> &show) {
  // Draws before a range problem have passed the validity rule, so after an accepted range
  // problem the search may start again from the first draw.
  while (std::optional<DrawCheckFailure> failure = findDrawProblem(game, rangeErrorsAccepted)) {
    MessageAnswer answer = show(drawProblemMessage(*failure));
    // An invalid value ends the check whatever the answer.
    if (failure->problem == DrawProblem::InvalidValue || answer != MessageAnswer::Yes)
      return false;
    // From here a search can only find an invalid value or nothing, so the range question appears
    // at most once per call. The flag stays set for the caller even if the check then fails.
    rangeErrorsAccepted = true;
  }
  return true;
}

} // namespace zeblo
