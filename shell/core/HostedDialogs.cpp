/*
 * Maps a command to a fixed description of its dialog by a linear search.
 */
#include "shell/core/HostedDialogs.h"

namespace zeblo {

namespace {

// The values are positional: the first flag takes the editing lock and the second adds the range
// button, so swapping them would still compile.
constexpr HostedDialog dialogs[] = {
    {hosted::TotalOddEven, 100, "Total/Odd/Even Statistics", "BROWSEDLGSWP", true, true, 2350,
     DialogHandle::TotalOddEven, true},
    {hosted::RangeSelector, 300, "Draw Range Selector", "RANGEDLGSWP", false, false, 2423,
     DialogHandle::RangeSelector, false},
    {hosted::GeneralStatistics, 310, " General Statistics", "STATSDLGSWP", true, true, 2421,
     DialogHandle::GeneralStatistics, true},
    {hosted::SelectCombinations, 320, "Select Number Combinations", "COMBOMDLGSWP", true, true, 2432,
     DialogHandle::SelectCombinations, true},
    {hosted::GameInfoView, 318, "Game Information (View)", "VIEWDLGSWP", true, false, 2292,
     DialogHandle::GameInfoView, true},
    {hosted::WinnersBox, 285, "Winners Box", "RESULTSDLGSWP", false, false, 3078, DialogHandle::None, false},
};

} // namespace

// The result points into the static table; it is not to be freed and stays valid until the program
// ends.
const HostedDialog *hostedDialog(uint16_t command) {
  for (const HostedDialog &d : dialogs)
    if (d.command == command)
      return &d;
  return nullptr;
}

} // namespace zeblo
