// The draw dialog without its window: what its controls hold in Add, Alter (also for the first
// draw of a new game) and Erase mode, the reactions to the user, AppendDraw, StoreAlteredDraw,
// EraseLastDraw, ShowDraw, Save and Cancel. The window copies what the user did into
// controls(), calls the reaction and shows controls() again.
#pragma once

#include "base/Message.h"
#include "editing/core/Calendar.h"
#include "editing/core/DrawPicks.h"
#include "editing/core/SpinState.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zeblo {

// Browse shows recorded draws without changing them (the Total/Odd/Even window's number grid).
enum class DrawMode : uint8_t { Add, Alter, Erase, Browse };

// Control ids of dialog template 317.
namespace drawdlg {
constexpr int DrawNumber = 124;
constexpr int Weekday = 129;
constexpr int Month = 121;
constexpr int MonthArrows = 356;
constexpr int Day = 122;
constexpr int Year = 123;
constexpr int FirstPickRow1 = 111;       // positions 1..10: 111..120
constexpr int FirstPickRow2 = 238;       // positions 11..20: 238..247
constexpr int FirstPositionNumber = 261; // "1".."20": 261..280
constexpr int FirstMarkerRow1 = 101;     // positions 1..10: 101..110
constexpr int FirstMarkerRow2 = 218;     // positions 11..20: 218..227
constexpr int SetLabelRow2 = 391;
constexpr int PosLabelRow2 = 392;
constexpr int SetLabelRow1 = 962;
constexpr int PosLabelRow1 = 960;
constexpr int Action = 125; // Next / OK / Erase
constexpr int Save = 127;
constexpr int Cancel = 131;
constexpr int Help = 128;
constexpr int Filler = 228; // bitmap resource and control id of the filler
constexpr int SelectorGroup = 921;
constexpr int NumbersGroup = 934;

constexpr int pickId(unsigned p) { return p < 10 ? FirstPickRow1 + int(p) : FirstPickRow2 + int(p) - 10; }
constexpr int markerId(unsigned p) {
  return p < 10 ? FirstMarkerRow1 + int(p) : FirstMarkerRow2 + int(p) - 10;
}
constexpr int positionNumberId(unsigned p) { return FirstPositionNumber + int(p); }
// The position (0-based) of a pick spin id, or -1.
int pickPosition(int id);
} // namespace drawdlg

const char *drawDialogTitle(DrawMode mode, bool firstDraw);
int drawDialogHelpPanel(DrawMode mode);

struct DrawControls {
  std::string title;
  SpinState drawNumber;
  std::string weekday;
  std::string month;
  SpinState day, year;
  std::array<SpinState, ZEBLO_MAX_PICKS> picks{};
  std::array<std::string, ZEBLO_MAX_PICKS> markers{};
  std::array<bool, ZEBLO_MAX_PICKS> positionShown{}; // else hidden, with the filler bitmap in its place
  bool secondRowLabelsShown = true;
  std::string actionText = "OK";
  bool actionEnabled = false;
  bool saveEnabled = false;
};

// What the dialog needs from the program. Each operation reports its own failures.
struct DrawServices {
  std::function<MessageAnswer(const Message &)> show;
  std::function<SaveOutcome()> writeGame; // the whole game to currentGamePath
  std::function<bool()> checkDraws;       // the draw check, with its questions
  std::function<void()> rebuildList;      // the GameBox's draw list
  std::function<bool()> saveNewGame;      // Save As of a new game; currentGamePath takes the path
  std::function<bool()> reloadGame;       // the game file read back over the game
  std::function<std::optional<CalendarDate>()> today;
};

class DrawEditor {
public:
  // firstDraw: the Alter dialog enters draw 1 of a new game.
  DrawEditor(GameImage &game, DrawMode mode, bool firstDraw, bool rangeErrorsAccepted, DrawServices services);

  DrawMode mode() const { return mode_; }
  bool firstDraw() const { return firstDraw_; }
  unsigned totalPicks() const { return total_; }
  DrawControls &controls() { return c_; }
  const DrawControls &controls() const { return c_; }

  // A message when the mode cannot work on this game (no draw to alter or erase).
  static std::optional<Message> refusal(const GameImage &game, DrawMode mode);

  void initialize();

  // Reactions; the control's new value is already in controls().
  void pickChanged(unsigned position, SpinEvent event);
  void dateChanged(int control, SpinEvent event); // Day, Year, MonthArrows
  void drawNumberChanged(SpinEvent event);
  void action(); // button 125

  bool appendDraw();
  bool storeAlteredDraw();
  bool eraseLastDraw();
  void showDraw(int trigger);

  // Save and Cancel: nothing while the dialog stays open, else its result.
  std::optional<int> save();
  std::optional<int> cancel();

  bool changed() const { return changed_; }
  bool appended() const { return appended_; }
  bool picksModified() const { return picksModified_; }
  bool entered(unsigned p) const { return entered_[p]; }

private:
  GameView view() const { return game_.view(); }
  unsigned drawCount() const { return game_.header().drawCount; }
  const SetRule &setOf(unsigned p) const;
  int pickHigh(unsigned p) const;
  void showDate(const CalendarDate &date);
  CalendarDate shownDate() const;
  std::optional<CalendarDate> lastDate() const;
  void autoFill(unsigned position);
  void resetPicksToLow();
  // The numbers on display, sorted and checked; nullopt after showing why they are refused.
  std::optional<CheckedPicks> picksOnDisplay();

  GameImage &game_;
  DrawMode mode_;
  bool firstDraw_;
  bool rangeErrorsAccepted_;
  DrawServices services_;
  unsigned total_ = 0;
  DrawControls c_;
  std::array<bool, ZEBLO_MAX_PICKS> entered_{};
  bool changed_ = false;
  bool appended_ = false;
  bool picksModified_ = false;
};

} // namespace zeblo
