// The editing windows compare their boxes with these factories, so the texts themselves are
// pinned here, letter for letter.
#include "editing/core/EditingMessages.h"
#include "shell/core/ShellMessages.h"

#include <gtest/gtest.h>

using namespace zeblo;

namespace {

// Short names for the icons, so that each row of the tables below reads as text, title, icon and
// buttons.
constexpr MessageIcon E = MessageIcon::Error, W = MessageIcon::Warning, I = MessageIcon::Information;
// Only the two button sets used in several rows get a short name; OkCancel and YesNoCancel are
// written out where they occur.
constexpr MessageButtons Ok = MessageButtons::Ok, YesNo = MessageButtons::YesNo;

} // namespace

// Covers the messages of the editing windows. Each factory is called once while the table is
// built, and its whole result is compared, so a changed icon or button set fails just as a changed
// text does.
TEST(EditingMessages, TextsTitlesIconsAndButtons) {
  struct Case {
    Message made, expected;
  };
  // Spaces and line breaks count, such as the blank after the line break in the change warning.
  // Factories with arguments are called with sample numbers: 17 must end the duplicate text, and
  // 41 and 42 must appear in the order they are passed.
  const Case cases[] = {
      {noDayCheckedMessage(), {"At least one day of the week must be checked.", "Incorrect Data", E, Ok}},
      {startDateNotPlayedMessage(),
       {"The starting date does not fall on any of the checked day's of the week. Continue with processing?",
        "Warning!", W, YesNo}},
      {playTotalsMessage(),
       {"The maximum play total must equal or be greater than the minimum play total.", "Incorrect Data", E,
        Ok}},
      {tooManyPicksMessage(),
       {"ZEBLO found more than 20 picks in the game. Please reenter", "Too Many Picks", E, Ok}},
      {highNotAboveLowMessage(),
       {"The high number in the range cannot be less than or equal to the low number.", "Incorrect Data", E,
        Ok}},
      {oneSetPerCageMessage(),
       {"A game with more than one cage cannot have more than one set in any cage", "Incorrect Data", E, Ok}},
      {cageOutOfSequenceMessage(), {"Setting back to original value", "Cage number out of sequence", W, Ok}},
      {changeWarningMessage(),
       {"Changing game parameters may cause wild results later.\n Continue with Change?", "Warning!", W,
        YesNo}},
      {dateNotLaterMessage(),
       {"New date must be later than the last date in the game file.", "Incorrect Date", E, Ok}},
      {dateAfterTodayMessage(),
       {"New date must be earlier, or the same as, today's date.", "Incorrect Date", E, Ok}},
      {duplicateNumberMessage(17), {"Duplicate Draw Number = 17", "Draw Number Error", E, Ok}},
      {fingerSlipMessage(41, 42),
       {"Draw #41 compares exactly with draw #42", "Probable Finger Slip * Re-enter Numbers", E, Ok}},
      {cancelChangesMessage(),
       {"Are you sure you want to cancel all previous changes?", "The Game File was Changed", W, YesNo}},
      {reloadOpenMessage(), {"Dos Open Failed", "Cannot Open Input File", E, Ok}},
      {reloadReadMessage(), {"Dos Read Failed", "Cannot Read Input File", E, Ok}},
      {noDrawsMessage(),
       {"The game file holds no draws yet. Add a draw first.", "No Draws in Game File", E, Ok}},
  };
  for (const Case &c : cases) {
    // The trace shows the expected text, which names the row even when the factory returned
    // something quite different.
    SCOPED_TRACE(c.expected.text);
    // A mismatch does not end the test, so one run reports all the rows that differ.
    EXPECT_EQ(c.made, c.expected);
  }
}

// The same check for the messages of the shell. A new message needs a row here, since nothing
// compares the factories with the table.
TEST(ShellMessages, TextsTitlesIconsAndButtons) {
  struct Case {
    Message made, expected;
  };
  // The leading blanks of the two output file texts are part of them. The version text is one
  // string: the compiler joins the two literals, and the empty line between its sentences comes
  // from the two line breaks.
  const Case cases[] = {
      {quitQuestionMessage(),
       {"Are you sure you want to terminate ZEBLO?", "ZEBLO Quit!", I, MessageButtons::OkCancel}},
      {defaultPositionsQuestionMessage(),
       {"Are you sure you want to set ALL windows to their default positions?", "ZEBLO Window Positions!", W,
        YesNo}},
      {defaultPositionsRestartMessage(),
       {"To Ensure Default Window Positions, Quit ZEBLO (Depress F3), then restart the program.",
        "Information.", I, Ok}},
      {closingMessageQuestionMessage(),
       {"Do you want to be informed when ZEBLO is about to terminate?", "Display Closing Message?", I,
        YesNo}},
      {cannotOpenOutputFileMessage(), {" Cannot Open Output File.", "Open Error!", E, Ok}},
      {overwriteFileQuestionMessage(),
       {"        Overwrite File?", "File Already Exists!", W, MessageButtons::YesNoCancel}},
      {profileNotOpenedMessage(),
       {"The ZEBLO initialization file could not be opened. Profile information cannot be saved.",
        "Initializaton", W, Ok}},
      {laterVersionMessage(),
       {"You have started an earlier version of ZEBLO then the version previously started.\n\n"
        "ZEBLO cannot continue.",
        "Incorrect ZEBLO Version!", E, Ok}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected.text);
    EXPECT_EQ(c.made, c.expected);
  }
}
