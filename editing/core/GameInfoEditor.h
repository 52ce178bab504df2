// The Game Information dialog without its window: the values its controls hold, how they are
// filled in each mode, how they react to the user, how they are stored into the game's header
// (StoreGameInfo), Erase of a set, Save and Cancel with the header snapshot. The window copies
// what the user did into controls(), calls the reaction and shows controls() again.
#pragma once

#include "base/Message.h"
#include "editing/core/SpinState.h"
#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zeblo {

enum class GameInfoMode : uint8_t { FillIn, Import, View, Change };

// Control ids of dialog template 318.
namespace gameinfo {
constexpr int Description = 167;
constexpr int Total = 328;
constexpr int Num = 168;
constexpr int Cage = 169;
constexpr int Draws = 170;
constexpr int Low = 171;
constexpr int High = 172;
constexpr int Min = 335;
constexpr int Max = 357;
constexpr int Month = 161;
constexpr int Day = 162;
constexpr int Year = 163;
constexpr int Weekday = 129;
constexpr int Sunday = 181; // Sunday .. Saturday are 181 .. 187
constexpr int Saturday = 187;
constexpr int Save = 175;
constexpr int Cancel = 188;
constexpr int Erase = 325;
constexpr int Help = 180;
constexpr int DescriptionLimit = 63;
constexpr size_t SnapshotBytes = 154;
} // namespace gameinfo

// Window title and help panel of each mode.
const char *gameInfoTitle(GameInfoMode mode);
int gameInfoHelpPanel(GameInfoMode mode);
// The first text of the description when a game is defined.
inline constexpr const char *kInitialDescription = "your game description";

struct GameInfoControls {
  std::string title;
  std::string description;
  bool descriptionReadOnly = false;
  bool selectDescription = false; // all of the text selected, so that typing replaces it
  SpinState total, num, cage, draws, low, high, min, max;
  SpinState month, day, year;
  std::string weekday;
  uint16_t daysChecked = 0; // the check boxes, as the bits of daysPlayed
  bool saveEnabled = false;
  bool eraseEnabled = false;
};

// What Save needs from the program: the messages, the write of the game file (Change) and the
// draw check; each reports its own failures.
struct GameInfoServices {
  std::function<MessageAnswer(const Message &)> show;
  std::function<SaveOutcome()> writeGame;
  std::function<bool()> checkDraws;
};

class GameInfoEditor {
public:
  // Takes the header snapshot in the modal modes. The game must stay where it is while the
  // editor lives (nothing appends draws during the dialog).
  GameInfoEditor(GameImage &game, unsigned &cageCount, GameInfoMode mode);

  GameInfoMode mode() const { return mode_; }
  bool modal() const { return mode_ != GameInfoMode::View; }
  GameInfoControls &controls() { return c_; }
  const GameInfoControls &controls() const { return c_; }

  // Fills the controls for the mode.
  void initialize();

  // Reactions; the control's new value is already in controls(). A returned message is to be
  // shown by the window.
  void descriptionChanged();
  void dayClicked();
  void startDateChanged(int control);
  void numChanged();
  void totalChanged(SpinEvent event);
  std::optional<Message> cageChanged(SpinEvent event);
  void valueChanged(int control); // Draws, Low, High, Min, Max
  void erase();

  // StoreGameInfo: stores the controls into the header; with show, also checks the rules and
  // reports (silent without). True when stored and accepted.
  bool store(const std::function<MessageAnswer(const Message &)> *show = nullptr);

  // Save: nothing while the dialog stays open, else the dialog's result (1 saved, 0 failed).
  std::optional<int> save(const GameInfoServices &services);
  // Cancel: the snapshot goes back over the header; the result is 0.
  int cancel();

private:
  GameHeader &header() { return game_.header(); }
  SetRule &set(unsigned n) { return header().sets[n - 1]; }
  // Date of draw 1, or nothing when the block holds no draw record.
  std::optional<DrawRecord> firstDraw() const;
  void showSetValues(unsigned n);
  void showSetLocked(unsigned n);
  void refreshWeekday();
  int cageLimitFor(unsigned n) const;

  GameImage &game_;
  unsigned &cageCount_;
  GameInfoMode mode_;
  std::array<uint8_t, gameinfo::SnapshotBytes> snapshot_{};
  GameInfoControls c_;
};

} // namespace zeblo
