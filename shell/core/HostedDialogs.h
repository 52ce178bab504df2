// The modeless dialogs that the dialog host opens: for each GameBox command its template, title,
// the profile key of its position, whether it takes the game-editing lock, whether it gets a
// Range Selector button, its help panel and the handle it is kept under.
#pragma once

#include <cstdint>

namespace zeblo {

namespace hosted {
constexpr uint16_t TotalOddEven = 2600;
constexpr uint16_t RangeSelector = 3136;
constexpr uint16_t GeneralStatistics = 3410;
constexpr uint16_t SelectCombinations = 3432;
constexpr uint16_t GameInfoView = 3450;
constexpr uint16_t WinnersBox = 5032;
} // namespace hosted

// Which of the program's statistics handles keeps the dialog.
enum class DialogHandle {
  None,
  TotalOddEven,
  RangeSelector,
  GeneralStatistics,
  SelectCombinations,
  GameInfoView
};

struct HostedDialog {
  uint16_t command;
  int templateId;
  const char *title;
  const char *profileKey;
  bool locksEditing;
  bool rangeButton;
  int helpPanel;
  DialogHandle handle;
  bool focusWhenOpen; // asking for it while it exists only gives it the focus
};

// The dialog of a command, or nullptr when the host does not open it.
const HostedDialog *hostedDialog(uint16_t command);

// Id of the Range Selector button created on some hosted dialogs, of its placeholder and of its
// pointer resource; its size in pixels.
inline constexpr int kRangeButtonId = 213;
inline constexpr int kRangeButtonPlaceholderId = 212;
inline constexpr int kRangeButtonSize = 42;

} // namespace zeblo
