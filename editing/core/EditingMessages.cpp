/*
 * Builds the messages of the editing dialogs and displays none of them. Each function returns a
 * new Message by value for the caller to show or hand on: checkNewDrawDate and readAndCheckPicks
 * give theirs back as a refusal, which DrawEditor passes to its show service. The helpers error
 * and question cover the two common forms, and the remaining functions fill in a Message directly.
 */
#include "editing/core/EditingMessages.h"

#include <string>

namespace zeblo {

namespace {

// Leaves the icon and buttons at the defaults of Message, so a change of those defaults reaches
// these messages too.
Message error(const char *text, const char *title) { return Message{text, title}; }
// With Yes and No the answer matters and the caller has to compare it, as DrawEditor::cancel goes
// on only with Yes.
Message question(const char *text, const char *title) {
  return Message{text, title, MessageIcon::Warning, MessageButtons::YesNo};
}

} // namespace

Message noDayCheckedMessage() {
  return error("At least one day of the week must be checked.", "Incorrect Data");
}

Message startDateNotPlayedMessage() {
  return question(
      "The starting date does not fall on any of the checked day's of the week. Continue with processing?",
      "Warning!");
}

Message playTotalsMessage() {
  return error("The maximum play total must equal or be greater than the minimum play total.",
               "Incorrect Data");
}

Message tooManyPicksMessage() {
  return error("ZEBLO found more than 20 picks in the game. Please reenter", "Too Many Picks");
}

Message highNotAboveLowMessage() {
  return error("The high number in the range cannot be less than or equal to the low number.",
               "Incorrect Data");
}

Message oneSetPerCageMessage() {
  return error("A game with more than one cage cannot have more than one set in any cage", "Incorrect Data");
}

// Sets icon and button itself: it is a warning that gives notice and asks nothing, so question
// does not fit.
Message cageOutOfSequenceMessage() {
  return Message{"Setting back to original value", "Cage number out of sequence", MessageIcon::Warning,
                 MessageButtons::Ok};
}

Message changeWarningMessage() {
  return question("Changing game parameters may cause wild results later.\n Continue with Change?",
                  "Warning!");
}

Message dateNotLaterMessage() {
  return error("New date must be later than the last date in the game file.", "Incorrect Date");
}

Message dateAfterTodayMessage() {
  return error("New date must be earlier, or the same as, today's date.", "Incorrect Date");
}

Message duplicateNumberMessage(unsigned number) {
  return Message{"Duplicate Draw Number = " + std::to_string(number), "Draw Number Error"};
}

// newDraw is the number the refused draw would have received. With 12 draws recorded, the text
// reads "Draw #12 compares exactly with draw #13".
Message fingerSlipMessage(unsigned lastDraw, unsigned newDraw) {
  return Message{"Draw #" + std::to_string(lastDraw) + " compares exactly with draw #" +
                     std::to_string(newDraw),
                 "Probable Finger Slip * Re-enter Numbers"};
}

Message cancelChangesMessage() {
  return question("Are you sure you want to cancel all previous changes?", "The Game File was Changed");
}

Message reloadOpenMessage() { return error("Dos Open Failed", "Cannot Open Input File"); }
Message reloadReadMessage() { return error("Dos Read Failed", "Cannot Read Input File"); }

Message noDrawsMessage() {
  return error("The game file holds no draws yet. Add a draw first.", "No Draws in Game File");
}

} // namespace zeblo
