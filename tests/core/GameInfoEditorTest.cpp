/*
 * Drives the game information dialog without a window: a test writes values into the controls,
 * reports the matching event to GameInfoEditor, and checks the controls, the game header and the
 * cage count. The editor works directly on the caller's game and cage count, so edits show there
 * before a save and cancel has to put them back. Saving goes through callbacks for message boxes,
 * writing and a check afterwards. save returns an optional result: no value keeps the dialog open,
 * so EXPECT_FALSE on it tests for a missing value and not for 0.
 */
#include "editing/core/GameInfoEditor.h"
#include "editing/core/EditingMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace zeblo;

namespace {

// One bit per weekday, falling from Sunday; days combine with |, as in 0x10 | 0x02 = 0x12 for
// Wednesday and Saturday.
constexpr uint16_t sunday = 0x80, wednesday = 0x10, saturday = 0x02;

// A scripted user answering the message boxes and remembering them.
struct Boxes {
  std::vector<Message> shown;
  std::vector<MessageAnswer> answers;
  // The function holds this object's address, so a Boxes must stay where it was built; copies of
  // show still record into it. With no scripted answer left it answers Ok.
  std::function<MessageAnswer(const Message &)> show = [this](const Message &m) {
    shown.push_back(m);
    if (answers.empty())
      return MessageAnswer::Ok;
    MessageAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
  };
};

// Member order matters here: the editor is constructed on game and cageCount, and services uses
// boxes.show, so those must be initialised first.
struct FillIn : ::testing::Test {
  GameImage game = std::move(*GameImage::createNew().value);
  unsigned cageCount = 1;
  GameInfoEditor editor{game, cageCount, GameInfoMode::FillIn};
  Boxes boxes;
  int writes = 0, checks = 0;
  // The counters rise before the lambdas return, so a test can tell whether save reached the write
  // or the check.
  GameInfoServices services{boxes.show, [this] { return ++writes, SaveOutcome::Saved; },
                            [this] { return ++checks, true; }};

  void SetUp() override { editor.initialize(); }
  GameInfoControls &c() { return editor.controls(); }
  // The user steps "Total" up by one.
  void addSet() {
    // One click arrives as two events, the arrow first and the value change after it.
    c().total.set(c().total.value + 1);
    editor.totalChanged(SpinEvent::UpArrow);
    editor.totalChanged(SpinEvent::Changed);
  }
  void showSet(int n) {
    c().num.set(n);
    editor.numChanged();
  }
  // Returns the editor's refusal, or nothing when the cage was accepted.
  std::optional<Message> setCage(int cage) {
    c().cage.set(cage);
    return editor.cageChanged(SpinEvent::Changed);
  }
  // The member pointer picks the spin control to set and the number tells the editor which one
  // changed, so the two must name the same control.
  void setValue(SpinState GameInfoControls::*spin, int control, int value) {
    (c().*spin).set(value);
    editor.valueChanged(control);
  }
};

} // namespace

TEST_F(FillIn, StartsWithTheNewGameDefaults) {
  EXPECT_EQ(c().title, "Game Information (Fill in Entry)");
  EXPECT_EQ(c().description, "your game description");
  EXPECT_TRUE(c().selectDescription);
  EXPECT_FALSE(c().saveEnabled);
  EXPECT_FALSE(c().eraseEnabled);
  // SpinState lists value, lowest and highest: Total may rise from 1 to 2, one set at a time.
  EXPECT_EQ(c().total, (SpinState{1, 1, 2}));
  EXPECT_EQ(c().max, (SpinState{1, 1, 20}));
  // This default start date falls on a Saturday, so tests that check Saturday can save without
  // being asked about the start date.
  EXPECT_EQ(c().year.value, 1960);
  EXPECT_EQ(c().month.value, 1);
  EXPECT_EQ(c().day.value, 9);
  EXPECT_EQ(c().weekday, "Saturday");
}

TEST_F(FillIn, TotalSpringsBackOnADownArrowAndGrowsByOne) {
  setValue(&GameInfoControls::draws, gameinfo::Draws, 5);
  setValue(&GameInfoControls::high, gameinfo::High, 49);
  addSet();
  EXPECT_EQ(game.header().setCount, 2);
  // The lowest value follows the set count, so Total cannot take sets away; that is the work of
  // erase.
  EXPECT_EQ(c().total, (SpinState{2, 2, 3}));
  EXPECT_EQ(c().num, (SpinState{2, 1, 2}));
  EXPECT_TRUE(c().eraseEnabled);
  // The new set starts as a copy of the set on display.
  EXPECT_EQ(game.header().sets[1].drawn, 5);
  EXPECT_EQ(game.header().sets[1].high, 49);

  c().total.set(3);
  editor.totalChanged(SpinEvent::DownArrow); // a down arrow wrapped or moved the value
  EXPECT_EQ(c().total.value, 2);
  EXPECT_EQ(game.header().setCount, 2);

  // Four of these six steps add a set, from 2 to 6; the last two must change nothing.
  for (int i = 0; i < 6; ++i)
    addSet();
  EXPECT_EQ(game.header().setCount, 6);
  EXPECT_EQ(c().total, (SpinState{6, 6, 6}));
}

TEST_F(FillIn, CageSequenceRules) {
  // Set 1 lives in cage 1 only.
  EXPECT_EQ(c().cage, (SpinState{1, 1, 1}));
  addSet();
  EXPECT_EQ(c().cage.high, 2); // set 2: at most one more than set 1
  EXPECT_FALSE(setCage(2));
  EXPECT_EQ(game.header().sets[1].cage, 2);
  addSet();
  EXPECT_EQ(c().cage.high, 3);
  EXPECT_FALSE(setCage(3));

  // Set 2 cannot go back to cage 1 while set 3 is in cage 3.
  showSet(2);
  EXPECT_EQ(c().cage.high, 2);
  // Cages 1, 1, 3 would skip cage 2 between sets 2 and 3, so the old cage is put back in the
  // control and kept in the header.
  std::optional<Message> refused = setCage(1);
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, cageOutOfSequenceMessage());
  EXPECT_EQ(refused->icon, MessageIcon::Warning);
  EXPECT_EQ(c().cage.value, 2);
  EXPECT_EQ(game.header().sets[1].cage, 2);

  // An up arrow alone is not checked; the value change that follows is.
  EXPECT_FALSE(editor.cageChanged(SpinEvent::UpArrow));
}

TEST_F(FillIn, CagesOneOneTwoAreJudgedByTheSetOnDisplay) {
  c().daysChecked = saturday;
  addSet();                 // set 2 in cage 1
  addSet();                 // set 3
  ASSERT_FALSE(setCage(2)); // cages 1, 1, 2
  EXPECT_EQ(cageCount, 2u);

  // The same three sets pass or fail depending on the one shown: 3 and 2 are refused here, 1 is
  // accepted below. A refused save must leave the editor ready for another try.
  for (int shown : {3, 2}) {
    showSet(shown);
    boxes.shown.clear();
    EXPECT_FALSE(editor.save(services)) << shown;
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], oneSetPerCageMessage());
  }
  showSet(1);
  boxes.shown.clear();
  EXPECT_EQ(editor.save(services), 1);
  EXPECT_TRUE(boxes.shown.empty());
  // Accepting a new game creates its first draw, which carries the start date from the controls.
  EXPECT_EQ(game.header().drawCount, 1);
  EXPECT_EQ(game.draw(0).year, 1960);
  EXPECT_EQ(game.draw(0).day, 9);
  EXPECT_EQ(writes, 0); // the new game is written by the draw dialog
  EXPECT_EQ(checks, 0);
}

TEST_F(FillIn, TwentyOnePicksAreTooMany) {
  c().daysChecked = saturday;
  // 10 + 6 + 5 = 21, one more than the 20 numbers a draw record holds; 4 in the last set brings
  // the sum to 20. A new set copies the draws of the one shown, so its own count is entered after
  // addSet.
  setValue(&GameInfoControls::draws, gameinfo::Draws, 10);
  addSet();
  setValue(&GameInfoControls::draws, gameinfo::Draws, 6);
  addSet();
  setValue(&GameInfoControls::draws, gameinfo::Draws, 5);
  EXPECT_FALSE(editor.save(services));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], tooManyPicksMessage());

  setValue(&GameInfoControls::draws, gameinfo::Draws, 4);
  boxes.shown.clear();
  EXPECT_EQ(editor.save(services), 1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FillIn, HighMustLieAboveLow) {
  c().daysChecked = saturday;
  // Equal limits stay in the controls and are refused on save, unlike Low 8 over High 5 below,
  // which is corrected at once.
  setValue(&GameInfoControls::high, gameinfo::High, 5);
  setValue(&GameInfoControls::low, gameinfo::Low, 5);
  EXPECT_FALSE(editor.save(services));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], highNotAboveLowMessage());

  // Low above High is brought down to High.
  setValue(&GameInfoControls::low, gameinfo::Low, 8);
  EXPECT_EQ(c().low.value, 5);
  // Max above the set's draws is cut, and Min follows Max.
  setValue(&GameInfoControls::min, gameinfo::Min, 3);
  setValue(&GameInfoControls::max, gameinfo::Max, 2);
  EXPECT_EQ(c().max.value, 1);
  EXPECT_EQ(c().min.value, 1);
}

TEST_F(FillIn, PlayTotalsAndDaysAreChecked) {
  // The defaults have no day checked, so save stops at that message.
  EXPECT_FALSE(editor.save(services));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], noDayCheckedMessage());
}

TEST_F(FillIn, AStartDateOnNoCheckedDayIsAskedAbout) {
  // Sunday alone leaves the Saturday start date on a day not played. No keeps the dialog open, Yes
  // accepts the mismatch.
  c().daysChecked = sunday;
  editor.dayClicked();
  EXPECT_TRUE(c().saveEnabled);
  boxes.answers = {MessageAnswer::No};
  EXPECT_FALSE(editor.save(services));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0], startDateNotPlayedMessage());
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);

  boxes.answers = {MessageAnswer::Yes};
  EXPECT_EQ(editor.save(services), 1);
  EXPECT_EQ(game.header().daysPlayed, sunday);
}

TEST_F(FillIn, StartDateIsKeptInsideTheMonth) {
  struct Case {
    int year, expectedDay;
    const char *weekday;
  } cases[] = {{1996, 29, "Thursday"}, {1900, 28, "Wednesday"}, {2000, 29, "Tuesday"}};
  for (const Case &k : cases) {
    // January comes first so that day 31 is allowed even after a round that ended in February.
    c().month.set(1);
    editor.startDateChanged(gameinfo::Month);
    c().day.set(31);
    editor.startDateChanged(gameinfo::Day);
    c().year.set(k.year);
    editor.startDateChanged(gameinfo::Year);
    // February cuts 31 to its last day by the Gregorian rule: 29 in 1996 and 2000, but 28 in 1900,
    // which divides by 100 and not by 400. The weekday must follow the corrected day.
    c().month.set(2);
    editor.startDateChanged(gameinfo::Month);
    EXPECT_EQ(c().day.value, k.expectedDay) << k.year;
    EXPECT_EQ(c().weekday, k.weekday) << k.year;
  }
}

TEST_F(FillIn, EraseMovesTheLaterSetsDown) {
  // Draws is raised before Max, since Max is cut to the numbers drawn.
  setValue(&GameInfoControls::draws, gameinfo::Draws, 5);
  setValue(&GameInfoControls::max, gameinfo::Max, 5);
  addSet();
  ASSERT_FALSE(setCage(2));
  setValue(&GameInfoControls::draws, gameinfo::Draws, 1);
  setValue(&GameInfoControls::max, gameinfo::Max, 1);
  addSet();
  ASSERT_FALSE(setCage(3));
  setValue(&GameInfoControls::high, gameinfo::High, 20);
  ASSERT_EQ(cageCount, 3u);

  showSet(2);
  editor.erase();
  const GameHeader &h = game.header();
  EXPECT_EQ(h.setCount, 2);
  EXPECT_EQ(h.sets[1].cage, 2); // set 3 moved down, its cage lowered to its new number
  EXPECT_EQ(h.sets[1].high, 20);
  EXPECT_EQ(h.sets[1].playMax, 1); // the play totals stay in their slots
  EXPECT_EQ(cageCount, 2u);
  EXPECT_EQ(c().num, (SpinState{2, 1, 2}));
  EXPECT_EQ(c().total, (SpinState{2, 2, 3}));
  EXPECT_TRUE(c().eraseEnabled);

  editor.erase(); // the last set shown: set 1 is shown afterwards
  EXPECT_EQ(h.setCount, 1);
  EXPECT_EQ(c().num.value, 1);
  EXPECT_FALSE(c().eraseEnabled);
  EXPECT_EQ(cageCount, 1u);
  editor.erase(); // never below one set
  EXPECT_EQ(h.setCount, 1);
}

TEST(GameInfoEditor, EraseCountsTheCagesOfTheRemainingSets) {
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.setCount = 3;
  h.sets[2].cage = 2; // cages 1, 1, 2
  // Set by hand, as a new block already has room for five records.
  h.drawCount = 1;
  unsigned cageCount = 2;
  GameInfoEditor editor(game, cageCount, GameInfoMode::Change);
  editor.initialize();
  editor.controls().num.set(2);
  editor.numChanged();
  // Set 3 becomes set 2, and its cage 2 still fits that number, so nothing is lowered. The count
  // must come from the sets left over; taking one off for the erased set would give 1.
  editor.erase();
  EXPECT_EQ(h.sets[1].cage, 2);
  EXPECT_EQ(cageCount, 2u); // cages 1 and 2 remain
}

TEST(GameInfoEditor, CancelRestoresEveryTouchedHeaderByte) {
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.daysPlayed = wednesday | saturday;
  h.drawCount = 1;
  std::strcpy(h.comment, "Lotto");
  // In order: cage, drawn, low, high, then the two play totals.
  h.sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  game.draw(0) = DrawRecord{1994, 1, 5, {}};
  // The whole header is kept for comparison, so an edited field that cancel forgets shows up even
  // when no line below names it.
  std::vector<uint8_t> before(game.data(), game.data() + 160);
  unsigned cageCount = 1;

  GameInfoEditor editor(game, cageCount, GameInfoMode::Change);
  editor.initialize();
  EXPECT_EQ(editor.controls().title, "Game Information (Change Entry)");
  EXPECT_EQ(editor.controls().weekday, "Wednesday");
  GameInfoControls &c = editor.controls();
  c.description = "Something else";
  editor.descriptionChanged();
  c.daysChecked = sunday;
  c.draws.set(3);
  editor.valueChanged(gameinfo::Draws);
  c.total.set(2);
  editor.totalChanged(SpinEvent::Changed);
  c.cage.set(2);
  editor.cageChanged(SpinEvent::Changed);
  c.total.set(3);
  editor.totalChanged(SpinEvent::Changed);
  // Makes sure there is something to undo before cancel is judged.
  ASSERT_EQ(h.setCount, 3);
  ASSERT_EQ(cageCount, 2u);
  // The start date cannot be changed here.
  c.year.setLimits(0, 9999);
  c.year.set(2001);
  editor.startDateChanged(gameinfo::Year);
  EXPECT_EQ(c.year, (SpinState{1994, 1994, 1994}));

  EXPECT_EQ(editor.cancel(), 0);
  EXPECT_EQ(std::vector<uint8_t>(game.data(), game.data() + 160), before);
  EXPECT_EQ(cageCount, 1u);
}

TEST(GameInfoEditor, ChangeWritesAndChecks) {
  GameImage game = std::move(*GameImage::createNew().value);
  game.header().daysPlayed = saturday;
  // 1 January 1994 was a Saturday, the day played, so no question about the start date comes up.
  ASSERT_FALSE(game.appendDraw(1994, 1, 1, std::vector<uint8_t>{3}));
  unsigned cageCount = 1;
  Boxes boxes;
  SaveOutcome write = SaveOutcome::Failed;
  int checks = 0;
  // The callbacks capture by reference, so assigning write changes what the next save meets.
  GameInfoServices services{boxes.show, [&] { return write; }, [&] { return ++checks, true; }};
  GameInfoEditor editor(game, cageCount, GameInfoMode::Change);
  editor.initialize();
  // A failed write ends the dialog with 0, a withheld one keeps it open, and the check runs after
  // a successful write alone.
  EXPECT_EQ(editor.save(services), 0); // the write failed
  EXPECT_EQ(checks, 0);
  write = SaveOutcome::Withheld; // the user keeps working: the dialog stays
  EXPECT_EQ(editor.save(services), std::nullopt);
  EXPECT_EQ(checks, 0);
  write = SaveOutcome::Saved;
  EXPECT_EQ(editor.save(services), 1);
  EXPECT_EQ(checks, 1);
  // Unlike a new game, a changed one gets no draw from save.
  EXPECT_EQ(game.header().drawCount, 1);
}

TEST(GameInfoEditor, ImportAndViewModes) {
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.daysPlayed = wednesday | saturday;
  h.setCount = 2;
  h.sets[0] = SetRule{1, 6, 3, 42, 6, 6};
  h.sets[1] = SetRule{1, 1, 2, 7, 6, 6}; // an imported set sharing its cage's play totals
  // Seven numbers for sets of 6 and 1, so the last 7 belongs to set 2.
  ASSERT_FALSE(game.appendDraw(1994, 1, 5, std::vector<uint8_t>{3, 11, 17, 28, 35, 42, 7}));
  unsigned cageCount = 1;

  GameInfoEditor import(game, cageCount, GameInfoMode::Import);
  import.initialize();
  EXPECT_EQ(import.controls().title, "Game Import");
  EXPECT_TRUE(import.controls().saveEnabled);
  import.controls().num.set(2);
  import.numChanged();
  EXPECT_EQ(import.controls().max.value, 6); // shown whole, not cut to the first set's limits

  GameInfoEditor view(game, cageCount, GameInfoMode::View);
  view.initialize();
  const GameInfoControls &c = view.controls();
  EXPECT_TRUE(c.descriptionReadOnly);
  EXPECT_TRUE(c.total.locked());
  // A locked control has value, lowest and highest equal, so showing another set must move all
  // three: 42 becomes 7.
  EXPECT_EQ(c.high, (SpinState{42, 42, 42}));
  view.controls().num.set(2);
  view.numChanged();
  EXPECT_EQ(c.high, (SpinState{7, 7, 7}));
  EXPECT_EQ(c.low, (SpinState{2, 2, 2}));
  // No callbacks are supplied, so view mode must return before it needs one, with no value and the
  // header as it was.
  EXPECT_FALSE(view.save(GameInfoServices{}));
  EXPECT_EQ(h.sets[1].high, 7);
}
