/*
 * Finds the help text for a control id and keeps track of the text and pointer now in use.
 * flyoverText depends only on the id and the context passed in: ids whose wording follows a
 * setting are answered first, the rest come from a fixed table, and an unknown id gives an empty
 * string. FlyoverLine remembers the last text, so showing the same one again changes nothing.
 */
#include "playbox/core/Flyover.h"

#include <map>

namespace zeblo {

namespace {

// Any mode other than 336 and 337 gets the entry text, so an unexpected value falls back to it.
const char *bySelectorMode(unsigned mode, const char *entry, const char *alter, const char *remove) {
  return mode == 336 ? alter : mode == 337 ? remove : entry;
}

} // namespace

std::string flyoverText(int id, const FlyoverContext &c) {
  // Built on the first call and only read afterwards. The switch below answers its own ids first,
  // so an entry added here for one of them would have no effect.
  static const std::map<int, const char *> fixed = {
      {2, "Compare All Numbers in Exact Order"},
      {4, "Compare All Numbers in Any Order"},
      {8, "Compare the First Two numbers in Exact Order"},
      {16, "Compare the Last Two numbers in Exact Order"},
      {249, "Close Ticket Selector"},
      {250, "Get Help for Ticket Selector"},
      {251, "Build the Tickets to be Played"},
      {253, "Total Tickets to be Generated from the Bucket"},
      {254, "Total Numbers in Each Ticket"},
      {281, "Compare Tickets from Start Draw to End Draw"},
      {282, "Save Winning Combinations to a Text (ASCII) File"},
      {283, "Close Winners_Circle Window"},
      {289, "The Winners Circle - Check Your Tickets"},
      {329, "Show and Modify the Bucket"},
      {333, "Ticket Numbers are to be Manually Selected"},
      {334, "Tickets are to be Randomly Generated from the Bucket"},
      {338, "Open an Existing Ticket File"},
      {340, "Close the PlayBox - Return to the Game Window"},
      {341, "Clear the Tickets from the Ticket Field"},
      {342, "Save the Ticket File"},
      {355, "Contents of The Bucket"},
      {359, "Import a Ticket File from a Text (ASCII) File"},
      {360, "Export Ticket File to a Text (ASCII) File"},
      {361, "Create New Ticket File"},
      {363, "Empty Selected Bucket Cage"},
      {364, "Fill Selected Bucket Cage"},
      {365, "Insert Selected Number into Selected Bucket Cage"},
      {366, "Insert Random Numbers into Selected Bucket Cage"},
      {367, "Hide the Bucket Window"},
      {368, "Get Help for the Bucket"},
      {369, "The Bucket Cage Number"},
      {376, "Copy Marked Numbers in Selected Bucket Cage to Clipboard"},
      {377, "Paste Clipboard into the Comment Field"},
      {378, "Total Numbers Currently in Bucket"},
      {381, "Minimum Ticket Numbers to Compare with Draw Numbers"},
      {382, "Last Draw in Game File to Compare"},
      {383, "First Draw in Game File to Compare"},
      {385, "Quick Push Button Help for the PlayBox"},
  };
  switch (id) {
  case 1:
    // The wording follows the setting in the context, so the caller must pass the current state
    // for the text to be right.
    return c.alternateSet ? "Use Alternate Number(s) in the Compare"
                          : "Do Not Use Alternate Number(s) in the Compare";
  case 231:
    return c.inclusiveSet ? "Random Total INCLUDES Numbers in the Bucket Cage"
                          : "Random Total EXCLUDES Numbers in the Bucket Cage";
  case 252:
    return c.builderRandom ? "Randomly Generate Selected Number of Tickets from Bucket"
                           : "Open Manual Ticket Selector";
  case 800:
    // With mode 337, id 800 gives "Remove the Selected Ticket"; with 335 it gives the append text.
    return bySelectorMode(c.selectorMode, "Append the Ticket to the Ticket Window",
                          "Alter the Selected Ticket", "Remove the Selected Ticket");
  case 801:
    return bySelectorMode(c.selectorMode, "Close the Manual Ticket Selector Window",
                          "Close the Alter a Ticket Window", "Close the Remove a Ticket Window");
  case 802:
    return bySelectorMode(c.selectorMode, "Get Help for Manual Ticket Selector",
                          "Get Help for Alter a Ticket", "Get Help for Remove a Ticket");
  default:
    break;
  }
  auto found = fixed.find(id);
  // The end iterator must be tested before found->second is read. An empty string, not an error,
  // tells the caller that the control has no text.
  return found == fixed.end() ? std::string() : found->second;
}

bool FlyoverLine::show(const std::string &text) {
  // The stored text starts empty, so a first call with an empty text reports no change.
  if (text == text_)
    return false;
  text_ = text;
  // The pointer starts at 391, so the first text gets 390. Leaving a control and returning counts
  // as two changes: "A" gives 390, an empty text keeps 390, and "A" again gives 391.
  if (!text.empty())
    pointer_ = pointer_ == 390 ? 391 : 390;
  return true;
}

} // namespace zeblo
