/*
 * Drives DrawEditor without a window, in its Add, Alter and Erase modes. Program stands in for the
 * surrounding application: it answers messages from a script and counts the writes, checks and
 * reloads the editor asks for. Dialog joins it to an editor and imitates the user by setting a
 * control and then sending the matching notification. The tests then compare the controls, the
 * game in memory and the recorded calls. Edits go into the GameImage at once, so cancelling has to
 * read the file again, while save() and cancel() return a number when the dialog ends and nothing
 * when it stays open.
 */
#include "editing/core/DrawEditor.h"
#include "editing/core/DrawPicks.h"
#include "editing/core/EditingMessages.h"
#include "editing/core/GameReload.h"
#include "gamefile/core/GameFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace zeblo;

namespace {

// One bit stands for each weekday, so a game played on several days has them combined with |.
constexpr uint16_t sunday = 0x80, wednesday = 0x10, thursday = 0x08, saturday = 0x02;

// A game of the given sets (cage, drawn, low, high) played on the given days, with its draws.
GameImage makeGame(std::vector<SetRule> sets, uint16_t days) {
  // The image is moved out of the result of createNew, and the header reference is taken from the
  // local game so that the edits below land in the image that is returned.
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.setCount = uint16_t(sets.size());
  h.daysPlayed = days;
  for (size_t i = 0; i < sets.size(); ++i)
    h.sets[i] = sets[i];
  return game;
}

void addDraw(GameImage &game, CalendarDate date, std::vector<uint8_t> numbers) {
  // appendDraw returns something on failure and nothing on success. ASSERT needs a void function
  // and leaves just this helper, so the calling test would run on after a failure.
  ASSERT_FALSE(game.appendDraw(date.year, date.month, date.day, numbers));
}

// The program around the dialog: the messages it was shown and answers from a script, the
// writes, checks and reloads it asked for.
struct Program {
  std::vector<Message> shown;
  // Used from the front, one for each message; once the list is empty the answer is Ok. A test
  // that needs Yes or No must fill it before the call that asks.
  std::vector<MessageAnswer> answers;
  // Holds the draw count at each write that ended as Saved, so both the number of writes and what
  // each contained can be checked.
  std::vector<unsigned> writtenDrawCounts;
  int checks = 0, rebuilds = 0, saveAsCalls = 0, reloads = 0;
  bool saveAsOk = true;
  std::vector<SaveOutcome> writeOutcomes; // what the next writes end with; Saved when none is left
  std::optional<CalendarDate> today = CalendarDate{1994, 6, 30};
  // Not owned, and read by the write callback, so it must be set before the editor first saves.
  GameImage *game = nullptr;
  // Optional: a test that needs the game really read back puts the work here, and otherwise a
  // reload is just counted.
  std::function<void()> reload;

  DrawServices services() {
    // The callbacks capture this and look at the members when called. A test can therefore change
    // today, the answers or the outcomes after the editor is built, but the Program must stay at
    // its address while the editor uses them.
    return DrawServices{[this](const Message &m) {
                          shown.push_back(m);
                          if (answers.empty())
                            return MessageAnswer::Ok;
                          MessageAnswer a = answers.front();
                          answers.erase(answers.begin());
                          return a;
                        },
                        [this] {
                          // A scripted outcome is used up by one write, so a single Withheld makes
                          // the first attempt stop and lets the next one succeed. Withheld and
                          // Failed leave no entry in writtenDrawCounts.
                          SaveOutcome outcome = SaveOutcome::Saved;
                          if (!writeOutcomes.empty()) {
                            outcome = writeOutcomes.front();
                            writeOutcomes.erase(writeOutcomes.begin());
                          }
                          if (outcome == SaveOutcome::Saved)
                            writtenDrawCounts.push_back(game->header().drawCount);
                          return outcome;
                        },
                        [this] { return ++checks, true; },
                        [this] { ++rebuilds; },
                        [this] { return ++saveAsCalls, saveAsOk; },
                        [this] {
                          ++reloads;
                          if (reload)
                            reload();
                          return true;
                        },
                        [this] { return today; }};
  }
};

// The program is declared before the editor because members are built in that order and the
// editor's constructor already needs the services.
struct Dialog {
  Program program;
  DrawEditor editor;
  // The comma expression sets the game pointer first and then hands over the services.
  // initialize() follows in the body, so the controls are filled before a test looks at them.
  Dialog(GameImage &game, DrawMode mode, bool firstDraw = false)
      : program{}, editor(game, mode, firstDraw, false, (program.game = &game, program.services())) {
    editor.initialize();
  }
  DrawControls &c() { return editor.controls(); }
  // Setting the control alone tells the editor nothing; the notification is what marks the
  // position as entered and triggers the automatic filling of later ones.
  void type(unsigned position, int value) {
    c().picks[position].set(value);
    editor.pickChanged(position, SpinEvent::Changed);
  }
  // The day comes last because its upper limit depends on the month and year. Going from January
  // to December 31 works in any order, but a day set too early could be cut to the length of the
  // month shown before.
  void setDate(CalendarDate date) {
    c().month = monthName(date.month);
    editor.dateChanged(drawdlg::MonthArrows, SpinEvent::Changed);
    c().year.set(int(date.year));
    editor.dateChanged(drawdlg::Year, SpinEvent::Changed);
    c().day.set(int(date.day));
    editor.dateChanged(drawdlg::Day, SpinEvent::Changed);
  }
  // Reads the date back from the three controls, so a test sees what the user would see and not a
  // value held inside the editor.
  CalendarDate shown() const {
    const DrawControls &k = editor.controls();
    return {unsigned(k.year.value), monthFromName(k.month), unsigned(k.day.value)};
  }
};

} // namespace

TEST(DrawEditor, ProposesTheNextPlayDate) {
  // The proposal is the first play day strictly after the last draw: with Saturday alone, Saturday
  // January 1 gives January 8, not the same day, and Tuesday January 4 gives January 8 too. The
  // later rows cross a year end and reach February 29 in a leap year.
  struct Case {
    uint16_t days;
    CalendarDate last, proposed;
  } cases[] = {
      {wednesday | saturday, {1994, 1, 1}, {1994, 1, 5}},
      {wednesday | saturday, {1994, 1, 5}, {1994, 1, 8}},
      {saturday, {1994, 1, 1}, {1994, 1, 8}},
      {saturday, {1994, 1, 4}, {1994, 1, 8}},
      {wednesday, {1995, 12, 30}, {1996, 1, 3}},
      {thursday, {1996, 2, 24}, {1996, 2, 29}},
      {sunday, {1996, 3, 28}, {1996, 3, 31}},
  };
  for (const Case &k : cases) {
    GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, k.days);
    addDraw(game, k.last, {1});
    Dialog d(game, DrawMode::Add);
    EXPECT_EQ(d.shown(), k.proposed) << dateText(k.last);
    EXPECT_EQ(d.c().weekday, weekdayName(weekdayOf(k.proposed)));
  }
}

TEST(DrawEditor, NextAppendsAndProposesTheFollowingDate) {
  GameImage game = makeGame({{1, 3, 1, 49, 3, 3}}, wednesday | saturday);
  addDraw(game, {1994, 1, 1}, {1, 2, 3});
  Dialog d(game, DrawMode::Add);
  EXPECT_EQ(d.c().title, "Add a Draw (Fill in the Numbers)");
  EXPECT_EQ(d.c().actionText, "Next");
  // Value and both limits are 2, the number the new draw will get, which pins the control.
  EXPECT_EQ(d.c().drawNumber, (SpinState{2, 2, 2}));
  d.type(0, 12);
  EXPECT_EQ(d.c().picks[1].value, 12); // auto-fill of the later positions
  EXPECT_EQ(d.c().picks[2].value, 12);
  // The numbers are typed as 12, 5, 30 on purpose, out of order, so that the stored 5, 12, 30
  // shows the sorting.
  d.type(1, 5);
  d.type(2, 30);
  EXPECT_TRUE(d.c().actionEnabled);
  d.editor.action();
  ASSERT_TRUE(d.program.shown.empty());
  ASSERT_EQ(game.header().drawCount, 2);
  const DrawRecord &added = game.draw(1);
  EXPECT_EQ(dateOf(added), (CalendarDate{1994, 1, 5}));
  // Four bytes are compared for three picks, to see that the position after the last pick stays 0.
  EXPECT_EQ(std::vector<uint8_t>(added.drawnNumbers, added.drawnNumbers + 4),
            (std::vector<uint8_t>{5, 12, 30, 0}));
  EXPECT_EQ(d.shown(), (CalendarDate{1994, 1, 8}));
  EXPECT_EQ(d.c().drawNumber, (SpinState{3, 3, 3}));
  EXPECT_EQ(d.c().picks[0].value, 1); // back to the set's low
  // The new draw starts with no position entered, although the controls show values; those are
  // just the set's low and do not count as typed.
  EXPECT_FALSE(d.editor.entered(0));
  EXPECT_TRUE(d.editor.appended());
  EXPECT_TRUE(d.editor.changed());
  EXPECT_FALSE(d.editor.picksModified());

  // "Draw#" cannot be moved in Add mode.
  d.c().drawNumber.setLimits(1, 9);
  d.c().drawNumber.set(1);
  d.editor.drawNumberChanged(SpinEvent::DownArrow);
  EXPECT_EQ(d.c().drawNumber, (SpinState{3, 3, 3}));
}

TEST(DrawEditor, DatesMustFollowTheLastDrawAndNotPassToday) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1});
  Dialog d(game, DrawMode::Add);
  // The callback reads today at the time of the call, so replacing it after the dialog was built
  // still takes effect.
  d.program.today = CalendarDate{1994, 1, 10};
  struct Case {
    CalendarDate date;
    std::optional<Message> refusal;
  } cases[] = {
      {{1994, 1, 1}, dateNotLaterMessage()},
      {{1993, 12, 31}, dateNotLaterMessage()},
      {{1994, 1, 11}, dateAfterTodayMessage()},
      {{1994, 1, 10}, std::nullopt},
  };
  // Each round types a different number, 2 to 5, so that the accepted case is not refused for
  // repeating the last draw's 1.
  int value = 1;
  for (const Case &k : cases) {
    d.program.shown.clear();
    d.setDate(k.date);
    d.type(0, ++value);
    // The last draw's own date is refused, while today itself is accepted. January 10, 1994 is a
    // Monday in a Saturday game: play days shape the proposal but do not limit what may be
    // entered.
    EXPECT_EQ(d.editor.appendDraw(), !k.refusal) << dateText(k.date);
    if (k.refusal) {
      ASSERT_EQ(d.program.shown.size(), 1u);
      EXPECT_EQ(d.program.shown[0], *k.refusal);
    }
  }
  EXPECT_EQ(game.header().drawCount, 2);
}

TEST(DrawEditor, DateControlsStayInsideTheCalendar) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  addDraw(game, {1995, 12, 30}, {1}); // proposes Saturday 1996/1/6
  Dialog d(game, DrawMode::Add);
  // Day 31 is chosen because February cannot hold it: the step up must cut both the day and its
  // upper limit to 29, 1996 being a leap year.
  d.c().day.set(31);
  d.editor.dateChanged(drawdlg::Day, SpinEvent::Changed);
  d.editor.dateChanged(drawdlg::MonthArrows, SpinEvent::UpArrow);
  EXPECT_EQ(d.c().month, "February");
  EXPECT_EQ(d.c().day, (SpinState{29, 1, 29}));
  // The first step down leads from February to January, and the second passes the start of the
  // year.
  d.editor.dateChanged(drawdlg::MonthArrows, SpinEvent::DownArrow);
  d.editor.dateChanged(drawdlg::MonthArrows, SpinEvent::DownArrow);
  EXPECT_EQ(d.c().month, "December"); // wraps without changing the year
  EXPECT_EQ(d.c().year.value, 1996);
  d.c().year.set(1900);
  d.editor.dateChanged(drawdlg::Year, SpinEvent::Changed);
  // A year below the range is raised to its lower end, not refused or put back to 1996.
  EXPECT_EQ(d.c().year.value, 1950);
}

TEST(DrawEditor, PicksAreSortedPerSetAndDuplicatesRefusedWithinACage) {
  // Two sets of three in one cage and a one-number set in a second cage.
  GameImage game = makeGame({{1, 3, 1, 49, 3, 3}, {1, 3, 1, 49, 3, 3}, {2, 1, 1, 49, 1, 1}}, saturday);
  const GameView v = game.view();
  // Sorting stays inside a set: {40, 2, 33} becomes {2, 33, 40} behind {5, 12, 30}. Duplicates are
  // looked for per cage, so 12 may occur in cage 1 and again in cage 2, but 30 in both sets of
  // cage 1 is refused.
  struct Case {
    std::vector<int> values;
    std::vector<uint8_t> stored;
    std::optional<unsigned> duplicate;
  } cases[] = {
      {{12, 5, 30, 40, 2, 33, 12}, {5, 12, 30, 2, 33, 40, 12}, std::nullopt}, // across cages: accepted
      {{12, 5, 12, 1, 2, 3, 4}, {}, 12u},                                     // within a set
      {{12, 5, 30, 7, 30, 8, 4}, {}, 30u},                                    // two sets of one cage
  };
  for (const Case &k : cases) {
    CheckedPicks picks = readAndCheckPicks(v, k.values);
    if (k.duplicate) {
      ASSERT_TRUE(picks.refusal);
      EXPECT_EQ(*picks.refusal, duplicateNumberMessage(*k.duplicate));
      EXPECT_EQ(picks.refusal->text, "Duplicate Draw Number = " + std::to_string(*k.duplicate));
    } else {
      EXPECT_FALSE(picks.refusal);
      // Just the first count entries are compared, since the container may hold more places than
      // the game has picks.
      EXPECT_EQ(std::vector<uint8_t>(picks.numbers.begin(), picks.numbers.begin() + picks.count), k.stored);
    }
  }
}

TEST(DrawEditor, TheLastDrawTypedAgainIsAFingerSlipOnlyWhenAdding) {
  GameImage game = makeGame({{1, 2, 1, 9, 2, 2}}, saturday);
  addDraw(game, {1994, 1, 1}, {3, 4});
  {
    Dialog d(game, DrawMode::Add);
    d.program.today = std::nullopt; // no clock
    // Typed as 4, 3 against the recorded 3, 4: the comparison has to work on the sorted numbers to
    // notice that they are the same.
    d.type(0, 4);
    d.type(1, 3);
    EXPECT_FALSE(d.editor.appendDraw());
    ASSERT_EQ(d.program.shown.size(), 1u);
    EXPECT_EQ(d.program.shown[0], fingerSlipMessage(1, 2));
    EXPECT_EQ(d.program.shown[0].text, "Draw #1 compares exactly with draw #2");
  }
  // The refused append left the game with its single draw, so this second dialog opens on that
  // one.
  Dialog alter(game, DrawMode::Alter);
  EXPECT_EQ(alter.c().title, "Alter a Draw (Select Draw Number)");
  EXPECT_FALSE(alter.c().actionEnabled);
  // The value typed equals the recorded one, yet the notification enables the button. Altering a
  // draw to what it already holds passes without a message, because the comparison belongs to
  // adding.
  alter.type(1, 4);
  EXPECT_TRUE(alter.c().actionEnabled);
  alter.editor.action();
  EXPECT_TRUE(alter.program.shown.empty());
  EXPECT_EQ(game.draw(0).drawnNumbers[1], 4);
}

TEST(DrawEditor, AlterShowsTheChosenDraw) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1});
  addDraw(game, {1994, 1, 8}, {2});
  Dialog d(game, DrawMode::Alter);
  // Alter opens on the last draw, with limits that reach over all recorded draws.
  EXPECT_EQ(d.c().drawNumber, (SpinState{2, 1, 2}));
  d.c().drawNumber.set(1);
  d.editor.drawNumberChanged(SpinEvent::DownArrow);
  EXPECT_EQ(d.c().picks[0].value, 1);
  EXPECT_EQ(d.c().day, (SpinState{1, 1, 1}));
  // The date of a recorded draw cannot be changed.
  d.c().year.setLimits(1, 2099);
  // Limits and value are both disturbed by hand; the notification must restore all three, not just
  // the number shown.
  d.c().year.set(2000);
  d.editor.dateChanged(drawdlg::Year, SpinEvent::Changed);
  EXPECT_EQ(d.c().year, (SpinState{1994, 1994, 1994}));
  d.type(0, 5);
  d.editor.action();
  // The change goes to the draw selected by the control, draw 1, and leaves the last one alone.
  EXPECT_EQ(game.draw(0).drawnNumbers[0], 5);
  EXPECT_EQ(game.draw(1).drawnNumbers[0], 2);
  ASSERT_EQ(d.editor.save(), 1);
  EXPECT_EQ(d.program.writtenDrawCounts, std::vector<unsigned>{2});
}

TEST(DrawEditor, EraseKeepsOneDraw) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1});
  addDraw(game, {1994, 1, 8}, {2});
  Dialog d(game, DrawMode::Erase);
  EXPECT_EQ(d.c().title, "Erase Last Draw");
  EXPECT_EQ(d.c().actionText, "Erase");
  // Both limits equal the value, so the numbers of the draw to be erased are shown but cannot be
  // edited.
  EXPECT_EQ(d.c().picks[0], (SpinState{2, 2, 2, true, true}));
  d.editor.action();
  EXPECT_EQ(game.header().drawCount, 1);
  EXPECT_EQ(d.c().drawNumber, (SpinState{1, 1, 1}));
  EXPECT_EQ(d.c().picks[0].value, 1);
  // The second Erase meets the last remaining draw: it is refused with a message, and the count
  // stays at 1.
  d.editor.action();
  ASSERT_EQ(d.program.shown.size(), 1u);
  EXPECT_EQ(d.program.shown[0], eraseLastDrawMessage());
  EXPECT_EQ(game.header().drawCount, 1);
  ASSERT_EQ(d.editor.save(), 1);
  EXPECT_EQ(d.program.writtenDrawCounts, std::vector<unsigned>{1});
}

// Erasing back over a year end shows each remaining last draw with its own date.
TEST(DrawEditor, EraseAcrossAYearEndShowsTheDrawsOwnYear) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  addDraw(game, {1994, 12, 31}, {1});
  addDraw(game, {1995, 1, 4}, {2});
  addDraw(game, {1995, 1, 7}, {3});
  Dialog d(game, DrawMode::Erase);
  EXPECT_EQ(d.c().year, (SpinState{1995, 1995, 1995}));
  d.editor.action();
  d.editor.action();
  EXPECT_EQ(game.header().drawCount, 1);
  // The limits have to move together with the value, as the year is pinned in this mode: two
  // erasures lead from 1995/1/7 past 1995/1/4 to 1994/12/31.
  EXPECT_EQ(d.c().year, (SpinState{1994, 1994, 1994}));
  EXPECT_EQ(d.c().month, monthName(12));
  EXPECT_EQ(d.c().day.value, 31);
  EXPECT_EQ(d.c().weekday, weekdayName(weekdayOf(CalendarDate{1994, 12, 31})));
}

TEST(DrawEditor, TheBlockGrowsAtTheSixthDraw) {
  GameImage game = makeGame({{1, 1, 1, 99, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1});
  Dialog d(game, DrawMode::Add);
  d.program.today = std::nullopt;
  for (int k = 2; k <= 6; ++k) {
    // k is different each time, which keeps the repeated-draw refusal out of the way while the
    // block fills.
    d.type(0, k);
    ASSERT_TRUE(d.editor.appendDraw()) << k;
  }
  EXPECT_EQ(game.header().drawCount, 6);
  EXPECT_EQ(game.capacity(), 520u);
  EXPECT_EQ(game.draw(5).drawnNumbers[0], 6);
  // No date is typed, so each append takes the proposed Saturday: January 1, 8, 15, 22, 29 and
  // then February 5 for the sixth draw.
  EXPECT_EQ(dateOf(game.draw(5)), (CalendarDate{1994, 2, 5}));
}

TEST(DrawEditor, SaveInAddModeAddsTheDrawOnDisplay) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1});
  Dialog d(game, DrawMode::Add);
  d.type(0, 2);
  d.editor.action();
  // This draw is typed but not added by action(), so save() has to append it itself: 1 draw at the
  // start, 1 added and 1 on display make 3.
  d.type(0, 3);
  ASSERT_EQ(d.editor.save(), 1);
  // Written after Next, checked and listed, then written again with the draw on display.
  EXPECT_EQ(d.program.writtenDrawCounts, (std::vector<unsigned>{2, 3}));
  EXPECT_EQ(d.program.rebuilds, 1);
  EXPECT_EQ(d.program.checks, 2);
}

// A save the user withholds (the file changed on disk, answered Cancel) writes nothing and
// keeps the dialog open with its changes: the draw on display added as by Next, an altered or
// erased draw as it was; a failed write ends the dialog with 0.
TEST(DrawEditor, WithheldSaveKeepsTheDialogAndItsChanges) {
  struct Case {
    const char *name;
    DrawMode mode;
    SaveOutcome outcome;
    // An empty result means the dialog stays open, and a number is what it ends with.
    std::optional<int> result;
    // Starting from 2 draws, Add ends with 3, Alter with 2 and Erase with 1, whether the write was
    // withheld or failed: neither undoes the change in memory.
    unsigned drawsInMemory;
  };
  const Case cases[] = {
      {"add, withheld", DrawMode::Add, SaveOutcome::Withheld, std::nullopt, 3},
      {"alter, withheld", DrawMode::Alter, SaveOutcome::Withheld, std::nullopt, 2},
      {"erase, withheld", DrawMode::Erase, SaveOutcome::Withheld, std::nullopt, 1},
      {"add, failed", DrawMode::Add, SaveOutcome::Failed, 0, 3},
      {"erase, failed", DrawMode::Erase, SaveOutcome::Failed, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
    addDraw(game, {1994, 1, 1}, {1});
    addDraw(game, {1994, 1, 8}, {2});
    Dialog d(game, c.mode);
    d.type(0, 7);
    // In Add mode the typed draw is left for save() to append; the other modes must have made
    // their change before Save.
    if (c.mode != DrawMode::Add)
      d.editor.action();
    // Set after the action, and with one entry, so that it meets the first save and the second
    // falls back to Saved.
    d.program.writeOutcomes = {c.outcome};
    EXPECT_EQ(d.editor.save(), c.result);
    EXPECT_TRUE(d.program.writtenDrawCounts.empty());
    EXPECT_EQ(game.header().drawCount, c.drawsInMemory);
    // A failed write has ended the dialog, so there is no second attempt to test.
    if (c.result)
      continue;
    EXPECT_TRUE(d.editor.changed()); // Cancel still asks before the changes are dropped
    EXPECT_TRUE(d.c().saveEnabled);
    EXPECT_EQ(d.editor.save(), 1); // a second Save writes them
    // The withheld Save had already appended the typed draw, so the second one writes 3 draws in
    // Add mode and must not append it again as a fourth.
    EXPECT_EQ(d.program.writtenDrawCounts, std::vector<unsigned>{c.drawsInMemory});
  }
}

TEST(DrawEditor, CancelAfterNextReloadsTheFile) {
  const std::string path = (std::filesystem::path(testing::TempDir()) / "cancel_reload.zeb").string();
  GameImage game = makeGame({{1, 1, 1, 99, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1});
  // The file now holds one draw; the appends below change the game in memory alone, which gives
  // the reload something to undo.
  ASSERT_FALSE(writeGame(game, path));

  Dialog d(game, DrawMode::Add);
  d.program.today = std::nullopt;
  // Runs inside cancel() and replaces the contents of the very game the editor is bound to.
  d.program.reload = [&] { EXPECT_FALSE(reloadGameFile(game, path)); };
  for (int k = 2; k <= 7; ++k) { // past the growth of the block
    d.type(0, k);
    ASSERT_TRUE(d.editor.appendDraw());
  }
  d.program.answers = {MessageAnswer::No};
  // Answering No returns nothing: the dialog stays open, and the seven draws remain in memory.
  EXPECT_FALSE(d.editor.cancel());
  EXPECT_EQ(d.program.shown.back(), cancelChangesMessage());
  EXPECT_EQ(game.header().drawCount, 7);

  d.program.answers = {MessageAnswer::Yes};
  // Answering Yes ends with 0, the same number as a failed save, after the reload has dropped
  // draws 2 to 7.
  EXPECT_EQ(d.editor.cancel(), 0);
  EXPECT_EQ(d.program.reloads, 1);
  EXPECT_EQ(game.header().drawCount, 1);
  EXPECT_EQ(game.draw(0).drawnNumbers[0], 1);

  // A file grown past any game (sparse) is refused by its size; the game stays as it is.
  ASSERT_FALSE(writeGame(game, path));
  // The cast comes before the shift because 3 << 30 does not fit in a 32-bit int.
  std::filesystem::resize_file(path, uint64_t(3) << 30);
  EXPECT_EQ(reloadGameFile(game, path), reloadReadMessage());
  EXPECT_EQ(game.header().drawCount, 1);

  std::filesystem::remove(path);
  // A missing file gives a different message from one that opens but is refused.
  EXPECT_EQ(reloadGameFile(game, path), reloadOpenMessage());
}

TEST(DrawEditor, FirstDrawOfANewGame) {
  GameImage game = makeGame({{1, 6, 1, 49, 6, 6}, {2, 1, 1, 20, 1, 1}}, wednesday);
  game.header().drawCount = 1;
  // A new game already has its dated first record with all numbers 0, so the dialog runs in Alter
  // mode and fills that record instead of appending one.
  game.draw(0) = DrawRecord{1994, 1, 5, {}};
  Dialog d(game, DrawMode::Alter, true);
  EXPECT_EQ(d.c().title, "Enter First Draw (Insert Draw Numbers)");
  EXPECT_TRUE(d.c().saveEnabled);
  EXPECT_FALSE(d.c().actionEnabled);
  // The first position of a set carries the set's number and the following ones an arrow, so
  // position 6, where the second set begins, shows 2:.
  EXPECT_EQ(d.c().markers[0], "1:");
  EXPECT_EQ(d.c().markers[1], "->");
  EXPECT_EQ(d.c().markers[6], "2:");
  EXPECT_TRUE(d.c().positionShown[6]);
  EXPECT_FALSE(d.c().positionShown[7]);
  EXPECT_FALSE(d.c().secondRowLabelsShown);
  // The last 4 repeats a number of the first set and is accepted because the second set uses
  // another cage.
  const int values[] = {33, 4, 17, 8, 41, 25, 4};
  for (unsigned p = 0; p < 7; ++p)
    d.type(p, values[p]);
  // Even with all seven numbers typed, the action button stays off; this draw is finished through
  // Save.
  EXPECT_FALSE(d.c().actionEnabled);
  d.program.saveAsOk = false;
  // Here a Save As that does not succeed ends with 0, and the typed numbers are still there for
  // the next attempt.
  EXPECT_EQ(d.editor.save(), 0);
  d.program.saveAsOk = true;
  EXPECT_EQ(d.editor.save(), 1);
  EXPECT_EQ(std::vector<uint8_t>(game.draw(0).drawnNumbers, game.draw(0).drawnNumbers + 8),
            (std::vector<uint8_t>{4, 8, 17, 25, 33, 41, 4, 0}));
  EXPECT_EQ(d.program.writtenDrawCounts.size(), 0u); // Save As wrote it
}

TEST(DrawEditor, AGameWithoutDrawsIsGuarded) {
  GameImage game = makeGame({{1, 1, 1, 9, 1, 1}}, saturday);
  // Alter and Erase need a recorded draw to show, so refusal() is asked before a dialog is opened;
  // Add can start from nothing.
  EXPECT_EQ(DrawEditor::refusal(game, DrawMode::Alter), noDrawsMessage());
  EXPECT_EQ(DrawEditor::refusal(game, DrawMode::Erase), noDrawsMessage());
  EXPECT_FALSE(DrawEditor::refusal(game, DrawMode::Add));
  Dialog d(game, DrawMode::Add);
  // Without a last draw there is nothing to count from, so today is proposed as it is: June 30,
  // 1994 is a Thursday, although the game is played on Saturdays.
  EXPECT_EQ(d.shown(), (CalendarDate{1994, 6, 30})); // today
  d.type(0, 4);
  EXPECT_TRUE(d.editor.appendDraw());
  EXPECT_EQ(game.header().drawCount, 1);
}

TEST(DrawEditor, ManyPicksFillTheSecondRow) {
  GameImage game = makeGame({{1, 12, 1, 80, 1, 1}}, saturday);
  addDraw(game, {1994, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  Dialog d(game, DrawMode::Alter);
  // Twelve picks need the second row, whose labels stayed hidden for the seven picks of the new
  // game above.
  EXPECT_TRUE(d.c().secondRowLabelsShown);
  EXPECT_TRUE(d.c().positionShown[11]);
  EXPECT_FALSE(d.c().positionShown[12]);
  EXPECT_EQ(d.c().picks[11].value, 12);
  EXPECT_EQ(drawdlg::pickId(11), 239);
  // pickPosition must undo pickId, since a control's id has to lead back to the position it stands
  // for.
  EXPECT_EQ(drawdlg::pickPosition(239), 11);
  EXPECT_EQ(drawdlg::markerId(10), 218);
}
