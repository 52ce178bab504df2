// The GameBox's commands by id, its quick push buttons with their status-field texts, and which
// commands are enabled in each state of the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo::command {

// Submenu headings of menu 1.
constexpr int Files = 1000;
constexpr int Edit = 2100;
constexpr int Options = 5064;
constexpr int GameStatistics = 3400;
constexpr int Combinations = 3430;
constexpr int GameInformation = 3449;
constexpr int ProfileManagement = 3453;
constexpr int Help = 9000;

// Items.
constexpr int Open = 1200;
constexpr int NewGame = 1100;
constexpr int SaveAs = 1104;
constexpr int Import = 1300;
constexpr int ImportCsv = 1310; // draws from a CSV file: the program's own addition beside Import
constexpr int Export = 1400;
constexpr int Exit = 262;
constexpr int AddDraw = 2200;
constexpr int AlterDraw = 2300;
constexpr int EraseDraw = 2400;
constexpr int GeneralStatistics = 3410;
constexpr int TotalOddEven = 2600;
constexpr int SelectCombinations = 3432;
constexpr int CalculateCombinations = 3434;
constexpr int RangeSelector = 3136;
constexpr int PlayBox = 5010;
constexpr int ViewGame = 3450;
constexpr int ChangeGame = 3451;
constexpr int DefaultWindows = 3452;
constexpr int ClosingMessage = 3455;
constexpr int HelpIndex = 9008;
constexpr int GeneralHelp = 9004;
constexpr int KeysHelp = 9006;
constexpr int UsingHelp = 9002;
constexpr int ProductInformation = 9012;
// The quick push button that shows the buttons' help panel (it has no menu item).
constexpr int ButtonsHelp = 428;

} // namespace zeblo::command

namespace zeblo {

// The commands by name ("open", "addDraw", "playBox"...), so that tests and scripts press a
// menu item or button by what it does rather than by its number.
std::optional<int> commandByName(std::string_view name);
// The name of a command id; empty for an id that has none.
std::string_view commandName(int id);

// Window ids of the GameBox's child controls.
constexpr int kVerticalScrollBarId = 501;
constexpr int kStatusFieldId = 388;
constexpr int kBannerId = 387;
constexpr int kStatusFieldLimit = 80;
constexpr int kButtonSize = 42;
constexpr int kStatusFieldHeight = 20;

struct QuickButton {
  int id;      // the button's window id, image id and the command it sends
  int command; // the menu id of the same command
  std::string_view statusText;
};

// The 13 quick push buttons, left to right.
const std::array<QuickButton, 13> &quickButtons();
// The button with this id, or nullptr.
const QuickButton *quickButton(int id);

// "Game File Saved" for the ids of commands that wrote the game file, the button's text for a
// quick push button, nothing for other ids.
std::optional<std::string_view> statusTextFor(int id);
bool isSavedNoticeId(int id);
inline constexpr std::string_view kGameFileSaved = "Game File Saved";

// One change of the enabled state of a menu item or button.
struct EnableChange {
  int id;
  bool enabled;
};
struct EnabledStates {
  std::vector<EnableChange> menuItems;
  std::vector<EnableChange> buttons;
};

// No game loaded: the game commands and their buttons are disabled.
EnabledStates noGameStates();
// After each rebuild of the draw list; the statistics need at least ten draws.
EnabledStates afterRebuildStates(unsigned drawCount);
inline constexpr unsigned kStatisticsMinimumDraws = 10;
// The commands that change draws, disabled while the game-editing lock is held.
EnabledStates gameEditingStates(bool lockHeld);

// The text of the status field and the counter of its changes, which picks the pointer shown
// over the buttons: 392 when the counter is odd, 393 when it is even.
class StatusField {
public:
  // True when the text changed (and the counter moved).
  bool setText(std::string_view text);
  const std::string &text() const { return text_; }
  unsigned changes() const { return changes_; }
  int buttonPointerId() const { return (changes_ % 2) ? 392 : 393; }

private:
  std::string text_;
  unsigned changes_ = 0;
};

} // namespace zeblo
