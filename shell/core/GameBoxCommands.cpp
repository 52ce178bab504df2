/*
 * Answers questions about commands from fixed tables: name to id and back, button id to button,
 * and id to status text. The three state functions build lists of enable changes and touch no
 * window, so the caller has to apply them. Menu items and buttons have separate ids for the same
 * command, which is why each result holds two lists. StatusField alone keeps state that changes.
 */
#include "shell/core/GameBoxCommands.h"

#include <algorithm>

namespace zeblo {

namespace {

struct NamedCommand {
  std::string_view name;
  int id;
};

// Both lookups scan this table, so a name or an id listed twice would give the first entry.
// Submenu headings are absent, and so are the button ids except 428, which serves as both.
constexpr NamedCommand kCommandNames[] = {
    {"open", command::Open},
    {"newGame", command::NewGame},
    {"saveAs", command::SaveAs},
    {"import", command::Import},
    {"importCsv", command::ImportCsv},
    {"export", command::Export},
    {"exit", command::Exit},
    {"addDraw", command::AddDraw},
    {"alterDraw", command::AlterDraw},
    {"eraseDraw", command::EraseDraw},
    {"generalStatistics", command::GeneralStatistics},
    {"totalOddEven", command::TotalOddEven},
    {"selectCombinations", command::SelectCombinations},
    {"calculateCombinations", command::CalculateCombinations},
    {"rangeSelector", command::RangeSelector},
    {"playBox", command::PlayBox},
    {"viewGame", command::ViewGame},
    {"changeGame", command::ChangeGame},
    {"defaultWindows", command::DefaultWindows},
    {"closingMessage", command::ClosingMessage},
    {"helpIndex", command::HelpIndex},
    {"generalHelp", command::GeneralHelp},
    {"keysHelp", command::KeysHelp},
    {"usingHelp", command::UsingHelp},
    {"productInformation", command::ProductInformation},
    {"buttonsHelp", command::ButtonsHelp},
};

} // namespace

std::optional<int> commandByName(std::string_view name) {
  for (const NamedCommand &named : kCommandNames)
    if (named.name == name)
      return named.id;
  return std::nullopt;
}

std::string_view commandName(int id) {
  for (const NamedCommand &named : kCommandNames)
    if (named.id == id)
      return named.name;
  return {};
}

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid.
const std::array<QuickButton, 13> &quickButtons() {
  static const std::array<QuickButton, 13> buttons{{
      {402, command::Open, "Open a Game File - Terminates the Current File"},
      {404, command::NewGame, "Create a New Game File - Terminates the Current File"},
      {406, command::AddDraw, "Append a Draw to the Current Game File"},
      {408, command::Import, "Import ASCII File to Game File - Terminates the Current File"},
      {410, command::Export, "Export a Game File to an ASCII File"},
      {412, command::TotalOddEven, "Total, Odd and Even Number Statistics"},
      {414, command::GeneralStatistics, "Calculate General Statistics - Open Statistics Window"},
      {416, command::PlayBox, "Open The PlayBox - Create Tickets and Check for Winners"},
      {418, command::SelectCombinations, "Selectively Find Numbers that Combine with Other Numbers"},
      {420, command::CalculateCombinations, "Calculate Numbers that Combine with Other Numbers"},
      {424, command::ViewGame, "View the Rules and Information for the Current Game"},
      {426, command::Exit, "Terminate ZEBLO"},
      {428, command::ButtonsHelp, "Help for The GameBox Quick Push Buttons"},
  }};
  return buttons;
}

// Searches by window id, not by menu id: 402 finds the Open button, 1200 gives nullptr.
const QuickButton *quickButton(int id) {
  const auto &buttons = quickButtons();
  auto found =
      std::find_if(buttons.begin(), buttons.end(), [id](const QuickButton &b) { return b.id == id; });
  return found == buttons.end() ? nullptr : &*found;
}

bool isSavedNoticeId(int id) {
  return id == command::SaveAs || id == command::AddDraw || id == command::AlterDraw ||
         id == command::EraseDraw || id == command::ChangeGame;
}

// Menu id 2200 gives the saved notice, while 406, the button for the same command, gives that
// button's description.
std::optional<std::string_view> statusTextFor(int id) {
  if (isSavedNoticeId(id))
    return kGameFileSaved;
  if (const QuickButton *button = quickButton(id))
    return button->statusText;
  return std::nullopt;
}

namespace {

// Menu items and buttons that need a game.
constexpr int kGameMenuItems[] = {command::Edit, command::PlayBox, command::GameInformation, command::Export};
constexpr int kGameButtons[] = {406, 410, 416, 424};
// Kept apart from kGameButtons because a loaded game is not enough for these: they also depend on
// the number of draws.
constexpr int kStatisticsButtons[] = {412, 414, 418, 420};

void add(std::vector<EnableChange> &changes, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids)
    changes.push_back({id, enabled});
}

} // namespace

EnabledStates noGameStates() {
  EnabledStates states;
  for (int id : kGameMenuItems)
    states.menuItems.push_back({id, false});
  add(states.menuItems, {command::GameStatistics, command::SaveAs}, false);
  for (int id : kGameButtons)
    states.buttons.push_back({id, false});
  for (int id : kStatisticsButtons)
    states.buttons.push_back({id, false});
  return states;
}

// Disabled entries are listed too, so a game that shrinks below the minimum turns the statistics
// off again: 9 draws give false, 10 give true.
EnabledStates afterRebuildStates(unsigned drawCount) {
  bool statistics = drawCount >= kStatisticsMinimumDraws;
  EnabledStates states;
  for (int id : kGameMenuItems)
    states.menuItems.push_back({id, true});
  states.menuItems.push_back({command::GameStatistics, statistics});
  for (int id : kGameButtons)
    states.buttons.push_back({id, true});
  for (int id : kStatisticsButtons)
    states.buttons.push_back({id, statistics});
  return states;
}

// Button 406 is also in the rebuild's list, which enables it whatever the lock. While the lock is
// held the two results disagree, so the order in which they are applied matters.
EnabledStates gameEditingStates(bool lockHeld) {
  EnabledStates states;
  add(states.menuItems,
      {command::Open, command::NewGame, command::Import, command::ImportCsv, command::AddDraw,
       command::AlterDraw, command::EraseDraw, command::ChangeGame, command::DefaultWindows},
      !lockHeld);
  add(states.buttons, {402, 404, 406, 408}, !lockHeld);
  return states;
}

bool StatusField::setText(std::string_view text) {
  if (text == text_)
    return false;
  // The new string is complete before text_ is replaced, so text may be a view into text_.
  text_ = std::string(text);
  // Each change flips the parity: the first gives 1 and pointer 392, the second 2 and 393.
  ++changes_;
  return true;
}

} // namespace zeblo
