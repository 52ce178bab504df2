// The GameBox as a user meets it: start-up with its command line and profile checks, closing,
// the enabled commands, the draw list's first line and paging, and the status field.
#include "support/GameBoxFixture.h"

#include "platform/FileDialog.h"
#include "platform/FrameDecoration.h"
#include "platform/MessageBox.h"
#include "platform/ProfileLocation.h"
#include "platform/TemplateDialog.h"
#include "platform/WindowPosition.h"
#include "shell/core/ProfileSettings.h"
#include "shell/ui/DialogHost.h"

#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace zeblo;
using platform::MessageBoxScript;

namespace {

// Opens the profile apart from the program's own object, so a test can prepare what a start will
// find or read what a run has left.
platform::Profile openProfile() {
  platform::Profile profile;
  profile.open(platform::profilePath());
  return profile;
}

// A profile as the last start on a 1024 x 768 screen left it.
void storeLastStart(uint32_t version, int width = 1024, int height = 768) {
  // Only these three keys are written. XRIGHT and YTOP hold the screen size and VERSION the number
  // that the next start compares with its own.
  platform::Profile profile = openProfile();
  profile.writeU32(QStringLiteral("PMZEBLO"), QStringLiteral("XRIGHT"), uint32_t(width));
  profile.writeU32(QStringLiteral("PMZEBLO"), QStringLiteral("YTOP"), uint32_t(height));
  profile.writeU32(QStringLiteral("PMZEBLO"), QStringLiteral("VERSION"), version);
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. The tests share no members: each body builds its own
// ProgramFixture, so a new test must write the files and profile keys it relies on.
class GameBoxTest : public QObject {
  Q_OBJECT
private slots:
  void commandLineNamesTheGameFile_data();
  void commandLineNamesTheGameFile();
  void laterVersionInProfileRefusesToStart();
  void acceptedVersionIsStoredAndPositionsKept_data();
  void acceptedVersionIsStoredAndPositionsKept();
  void closingAsksUnlessClosingMessageIsOff();
  void closingMessageCommandTogglesTheQuestion();
  void playBoxRefusingKeepsEverythingOpen();
  void statisticsNeedTenDraws();
  void gameEditingLockDisablesDrawCommands();
  void topLineAfterRebuildShowsTheLastDraws();
  void paintPullsTopLineBackToAFullPage();
  void paintKeepsTheFirstLineWhenFewerLinesThanFit();
  void pageDownLandsOnTheLastFullPage();
  void mouseWheelScrollsWholeLinesAndColumns();
  void statusTextsAndPointerAlternation();
  void savedNoticeStaysForASecond();
  void buttonsHelpAndKeysHelpPanels();
  void chosenFontIsStoredAndUsedAtTheNextStart();
  void frameKeepsItsPlaceOverStartsAndMaximize();
  void settledFrameShowsTheLastDraw_data();
  void settledFrameShowsTheLastDraw();
  void defaultFrameHoldsEveryButton_data();
  void defaultFrameHoldsEveryButton();
};

// The names are bare and are placed in the fixture's folder by the test. An empty "opened" means
// that the program must start without a game. The rows pin down that a switch does not count as a
// file and that the second of two files wins, with or without a switch before them.
void GameBoxTest::commandLineNamesTheGameFile_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("opened");
  QTest::newRow("none") << QStringList{} << QString();
  QTest::newRow("one file") << QStringList{"A.ZEB"} << "A.ZEB";
  QTest::newRow("two files: the second") << QStringList{"A.ZEB", "B.ZEB"} << "B.ZEB";
  QTest::newRow("switch alone") << QStringList{"-x"} << QString();
  QTest::newRow("switch and a file") << QStringList{"-x", "A.ZEB"} << "A.ZEB";
  QTest::newRow("switch and two files") << QStringList{"-x", "A.ZEB", "B.ZEB"} << "B.ZEB";
}

void GameBoxTest::commandLineNamesTheGameFile() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, opened);
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("A.ZEB"), test::gameBytes(3));
  test::writeFile(fixture.path("B.ZEB"), test::gameBytes(12));
  std::vector<std::string> args;
  // Switches go through unchanged. Anything else becomes a full path in the fixture's folder, so
  // the result does not depend on the working directory.
  for (const QString &argument : arguments)
    args.push_back(argument.startsWith('-') ? argument.toStdString() : fixture.path(argument).toStdString());

  // An empty result means the program is running; a start that is refused returns a value instead,
  // as the later-version test shows with 1.
  QVERIFY(!fixture.start(args).has_value());
  ui::Program &program = *fixture.program;
  if (opened.isEmpty()) {
    QVERIFY(!program.game.loaded());
    QCOMPARE(fixture.box().windowTitle(), QString("The GameBox - Untitled"));
    QVERIFY(!fixture.box().isMenuItemEnabled(command::SaveAs));
    return;
  }
  QVERIFY(program.game.loaded());
  QCOMPARE(QString::fromStdString(program.game.titlePath), fixture.path(opened));
  // The two files differ in their number of draws, so the count proves that the contents came from
  // the expected file and not just the title: 3 for A.ZEB, 12 for B.ZEB.
  QCOMPARE(program.game.drawCount(), opened == "A.ZEB" ? 3u : 12u);
  QVERIFY(fixture.box().isMenuItemEnabled(command::SaveAs));
  QVERIFY(fixture.box().isMenuItemEnabled(command::PlayBox));
  QVERIFY(fixture.box().windowTitle().endsWith(opened));
}

void GameBoxTest::laterVersionInProfileRefusesToStart() {
  test::ProgramFixture fixture;
  // 1011 is one above the 1010 that an accepted start stores, the smallest step that must be
  // refused.
  storeLastStart(1011);
  // The script has to exist before the start, because the message box comes up inside it and takes
  // its answer from here.
  MessageBoxScript boxes{MessageAnswer::Ok};
  QCOMPARE(fixture.start(), std::optional<int>(1));
  QCOMPARE(boxes.messages().size(), 1);
  QCOMPARE(boxes.messages()[0].title, std::string("Incorrect ZEBLO Version!"));
  QCOMPARE(boxes.messages()[0].text,
           std::string("You have started an earlier version of ZEBLO then the version "
                       "previously started.\n\nZEBLO cannot continue."));
  QVERIFY(fixture.program->gameBox() == nullptr);
  // A refused start must leave the stored version alone. Were 1010 written here, the next start
  // would find its own version and be let through.
  QCOMPARE(openProfile().queryU32("PMZEBLO", "VERSION"), std::optional<uint32_t>(1011));
}

// The width in a row is the one stored by the last start, not the width of the present screen,
// which is 1024 throughout. Positions survive only when both the width and the version are found
// as expected; the last row shows that a matching width is not enough.
void GameBoxTest::acceptedVersionIsStoredAndPositionsKept_data() {
  QTest::addColumn<bool>("storeVersion");
  QTest::addColumn<int>("screenWidth");
  QTest::addColumn<bool>("positionKept");
  QTest::newRow("same screen and version") << true << 1024 << true;
  QTest::newRow("another screen") << true << 800 << false;
  QTest::newRow("no version yet") << false << 1024 << false;
}

void GameBoxTest::acceptedVersionIsStoredAndPositionsKept() {
  QFETCH(bool, storeVersion);
  QFETCH(int, screenWidth);
  QFETCH(bool, positionKept);
  test::ProgramFixture fixture;
  storeLastStart(1010, screenWidth);
  // In this record 600 is cx and 50 is x, the two fields checked after the run. They differ from
  // the default frame's 553 and 20, so a kept position cannot be mistaken for a default one.
  platform::WindowPositionRecord stored{0, 400, 600, 200, 50, 0, 0, 0, 0};
  {
    platform::Profile profile = openProfile();
    // storeLastStart has just written a version, so the row without one has to take it out again.
    if (!storeVersion)
      profile.remove("PMZEBLO", "VERSION");
    profile.write(platform::kWindowPositionApplication, kGameBoxPositionKey, platform::toBytes(stored));
  }
  QVERIFY(!fixture.start().has_value());
  // The profile is read only after the shutdown, so the checks see what the whole run has left,
  // including anything stored while closing.
  fixture.program->shutdown();

  platform::Profile profile = openProfile();
  QCOMPARE(profile.queryU32("PMZEBLO", "VERSION"), std::optional<uint32_t>(1010));
  // Whatever width was stored before, the start replaces it with that of the present screen: the
  // row with 800 ends with 1024 as well.
  QCOMPARE(profile.queryU32("PMZEBLO", "XRIGHT"), std::optional<uint32_t>(1024));
  std::optional<QByteArray> position =
      profile.query(platform::kWindowPositionApplication, kGameBoxPositionKey);
  if (positionKept) {
    QVERIFY(position.has_value());
    std::optional<platform::WindowPositionRecord> record = platform::windowPositionFromBytes(*position);
    QCOMPARE(record->x, 50);
    QCOMPARE(record->cx, 600);
  } else {
    // The frame went to its default place, and that is what was stored.
    std::optional<platform::WindowPositionRecord> record =
        position ? platform::windowPositionFromBytes(*position) : std::nullopt;
    // No stored record is accepted too. What must not appear is the old position, since x 50 and
    // cx 600 fail this check.
    QVERIFY(!record || (record->x == 20 && record->cx == 553));
  }
}

void GameBoxTest::closingAsksUnlessClosingMessageIsOff() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  {
    // The result of the close message tells whether the box really closed: 0 after Cancel, 1 after
    // Ok. Each answer has a script of its own, so that index 0 is the question of this attempt.
    MessageBoxScript boxes{MessageAnswer::Cancel};
    QCOMPARE(fixture.box().send(platform::WindowMessage::close()), intptr_t(0));
    QCOMPARE(boxes.messages()[0].title, std::string("ZEBLO Quit!"));
    QCOMPARE(boxes.messages()[0].text, std::string("Are you sure you want to terminate ZEBLO?"));
    QCOMPARE(boxes.messages()[0].buttons, MessageButtons::OkCancel);
  }
  {
    MessageBoxScript boxes{MessageAnswer::Ok};
    QCOMPARE(fixture.box().send(platform::WindowMessage::close()), intptr_t(1));
  }
  setClosingMessageWanted(fixture.program->settings(), false);
  // The accepted close above took the box off the screen but did not destroy it, so it is shown
  // again to be closed once more, now without a question.
  fixture.box().show();
  MessageBoxScript none;
  QCOMPARE(fixture.box().send(platform::WindowMessage::close()), intptr_t(1));
  QVERIFY(none.messages().isEmpty());
}

void GameBoxTest::closingMessageCommandTogglesTheQuestion() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  ui::Program &program = *fixture.program;
  {
    MessageBoxScript boxes{MessageAnswer::No};
    test::pressCommand(fixture.box(), "closingMessage");
    QCOMPARE(boxes.messages()[0].title, std::string("Display Closing Message?"));
  }
  // The length 3 takes in the terminating zero: the stored value is N, O and a zero byte, and a
  // comparison with a plain two-byte "NO" would fail.
  QCOMPARE(program.profile()->query("PMZEBLO", "CLOSEMSG"), std::optional<QByteArray>(QByteArray("NO", 3)));
  {
    MessageBoxScript boxes{MessageAnswer::Yes};
    test::pressCommand(fixture.box(), "closingMessage");
  }
  // The way back is checked through the settings function that decides about the question, not
  // through the stored bytes.
  QVERIFY(closingMessageWanted(program.settings()));
}

void GameBoxTest::playBoxRefusingKeepsEverythingOpen() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  ui::Program &program = *fixture.program;
  // With the closing question off, only the quit checks can stop the close, and no message box
  // needs an answer.
  setClosingMessageWanted(program.settings(), false);
  bool refuse = true;
  int numberCycleClosed = 0;
  // The checks run in the order added and end at the first refusal. This one reads the variable by
  // reference, so the test can change its answer later without registering anything anew.
  program.quitChecks.add([&] { return !refuse; });
  program.quitChecks.add([&] {
    ++numberCycleClosed;
    return true;
  });
  ui::DialogHost host(program);
  // Number 3450 is given a plain TemplateDialog, which is enough here: the test only needs a
  // window that the host has opened and must close.
  host.setFactory(3450,
                  [](const platform::DialogTemplate &t) { return new platform::TemplateDialog(t, nullptr); });
  // A QPointer becomes null when its widget is deleted, so the test can tell a deleted dialog from
  // a hidden one without touching a dangling pointer.
  QPointer<QWidget> statistics = host.openStatsDialog(nullptr, 3450);
  QVERIFY(statistics);

  QCOMPARE(fixture.box().send(platform::WindowMessage::close()), intptr_t(0));
  QVERIFY(fixture.box().isVisible());
  QVERIFY(!statistics.isNull());
  // Zero proves that the second check was not reached. Had it run, its work would have been done
  // although the program stays open.
  QCOMPARE(numberCycleClosed, 0);

  refuse = false;
  QCOMPARE(fixture.box().send(platform::WindowMessage::close()), intptr_t(1));
  // No events are processed between the close and this check, so the dialog must be deleted within
  // the close itself and not by a deferred delete.
  QVERIFY(statistics.isNull());
  // The registry entry remains but its window is cleared, so that nobody finds the deleted dialog
  // through it.
  QVERIFY(!host.registry().entries()[0].window);
  QCOMPARE(numberCycleClosed, 1);
}

void GameBoxTest::statisticsNeedTenDraws() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("NINE.ZEB"), test::gameBytes(9));
  test::writeFile(fixture.path("TEN.ZEB"), test::gameBytes(10));
  QVERIFY(!fixture.start({fixture.path("NINE.ZEB").toStdString()}).has_value());
  ui::GameBox &box = fixture.box();
  const int statisticsButtons[] = {412, 414, 418, 420};
  // Nine draws are one too few for statistics, yet editing must be possible, or the tenth draw
  // could not be entered.
  QVERIFY(box.isMenuItemEnabled(command::Edit));
  QVERIFY(box.isButtonEnabled(406));
  QVERIFY(!box.isMenuItemEnabled(command::GameStatistics));
  for (int id : statisticsButtons)
    QVERIFY(!box.isButtonEnabled(id));

  // A tenth draw, as the draw dialog adds it; the quick button runs the Add Draw command.
  int added = 0;
  // The handler appends to the game in memory and then rebuilds the list. The checks after the
  // click make no other call, so the enabled states have to be up to date once the rebuild is
  // done.
  fixture.program->commands.add(command::AddDraw, [&] {
    std::array<uint8_t, 6> numbers{1, 2, 3, 4, 5, 6};
    fixture.program->game.gameImage.appendDraw(2000, 1, 1, numbers);
    fixture.box().rebuildDrawList();
    ++added;
  });
  box.button(406)->click();
  // The click runs the command at once. A count of 1 shows that the button reached the Add Draw
  // command and did so a single time.
  QCOMPARE(added, 1);
  QVERIFY(box.isMenuItemEnabled(command::GameStatistics));
  for (int id : statisticsButtons)
    QVERIFY(box.isButtonEnabled(id));

  // Closing the game disables everything that needs one.
  fixture.program->closeGame();
  for (int id : {command::Edit, command::GameStatistics, command::PlayBox, command::GameInformation,
                 command::Export, command::SaveAs})
    QVERIFY(!box.isMenuItemEnabled(id));
  for (int id : {406, 410, 412, 414, 416, 418, 420, 424})
    QVERIFY(!box.isButtonEnabled(id));
  // These commands need no game. They must stay enabled, or there would be no way to get to
  // another game after closing one.
  for (int id : {command::Open, command::NewGame, command::Import, command::Exit, command::HelpIndex})
    QVERIFY(box.isMenuItemEnabled(id));
  QVERIFY(box.backgroundMode());
  QVERIFY(!box.horizontalScrollBar()->isEnabled());
}

// The lock is a count, not a flag, so that two holders can overlap. The steps here take it from 0
// to 2, down to 1, to 0, past 0 and up to 1 again.
void GameBoxTest::gameEditingLockDisablesDrawCommands() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("G.ZEB"), test::gameBytes(12));
  QVERIFY(!fixture.start({fixture.path("G.ZEB").toStdString()}).has_value());
  ui::Program &program = *fixture.program;
  const int items[] = {command::Open,      command::NewGame,   command::Import,     command::AddDraw,
                       command::AlterDraw, command::EraseDraw, command::ChangeGame, command::DefaultWindows};
  program.lockGameEditing(true);
  program.lockGameEditing(true);
  program.lockGameEditing(false);
  // One lock is still held after two locks and one unlock, so the commands must stay disabled. The
  // message names the command number, as the loop would otherwise not tell which one failed.
  for (int id : items)
    QVERIFY2(!fixture.box().isMenuItemEnabled(id), qPrintable(QString::number(id)));
  for (int id : {402, 404, 406, 408})
    QVERIFY(!fixture.box().isButtonEnabled(id));
  // Button 410 stays usable under the lock; the lock is aimed at commands that change or replace
  // the game, not at the whole button row.
  QVERIFY(fixture.box().isButtonEnabled(410));
  program.lockGameEditing(false);
  program.lockGameEditing(false); // never below 0
  for (int id : items)
    QVERIFY(fixture.box().isMenuItemEnabled(id));
  // This shows that the surplus unlock was ignored. Had the count gone to -1, this lock would only
  // bring it back to 0 and button 402 would still be enabled.
  program.lockGameEditing(true);
  QVERIFY(!fixture.box().isButtonEnabled(402));
}

void GameBoxTest::topLineAfterRebuildShowsTheLastDraws() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("FEW.ZEB"), test::gameBytes(3));
  test::writeFile(fixture.path("MANY.ZEB"), test::gameBytes(100));
  QVERIFY(!fixture.start({fixture.path("FEW.ZEB").toStdString()}).has_value());
  QCOMPARE(fixture.box().scrollState().topLine, 1);
  QCOMPARE(fixture.box().scrollState().lineWidth, 3 * 6 + 22);

  // The path and the flag together let the Open command load this file without showing a file
  // dialog. Both have to be set before the command is pressed.
  fixture.program->game.currentGamePath = fixture.path("MANY.ZEB").toStdString();
  fixture.program->game.openWithoutDialog = true;
  test::pressCommand(fixture.box(), "open");
  int visible = fixture.box().visibleLines();
  QVERIFY(visible > 0 && visible < 100);
  QCOMPARE(fixture.box().scrollState().lineCount, 100);
  QCOMPARE(fixture.box().scrollState().topLine, 100 - visible + 1);
  QCOMPARE(fixture.box().verticalScrollBar()->value(), 100 - visible + 1);
  QVERIFY(!fixture.box().backgroundMode());
}

void GameBoxTest::paintPullsTopLineBackToAFullPage() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("G.ZEB"), test::gameBytes(100));
  QVERIFY(!fixture.start({fixture.path("G.ZEB").toStdString()}).has_value());
  ui::GameBox &box = fixture.box();
  // Tracking the slider sets the top line as asked, even where it leaves the window nearly empty:
  // with 99 only the last two of 100 lines would show. The correction is left to the paint.
  box.onScroll(501, platform::ScrollCode::SliderTrack, 99);
  QCOMPARE(box.scrollState().topLine, 99);
  // Grabbing the widget paints it at once, so the corrected top line can be checked without
  // waiting for the event loop.
  box.client()->grab();
  QCOMPARE(box.scrollState().topLine, 100 - box.visibleLines() + 1);

  // The scroll bar follows once the paint has ended.
  QCoreApplication::processEvents();
  QCOMPARE(box.verticalScrollBar()->value(), 100 - box.visibleLines() + 1);
}

void GameBoxTest::paintKeepsTheFirstLineWhenFewerLinesThanFit() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("FEW.ZEB"), test::gameBytes(3));
  QVERIFY(!fixture.start({fixture.path("FEW.ZEB").toStdString()}).has_value());
  ui::GameBox &box = fixture.box();
  // The frame fits itself to the three lines; the list is made taller than they need.
  ui::DrawListView &list = *box.listView();
  // The list alone is resized, after the start has fitted the frame, so that about ten lines fit
  // while the game has three.
  list.resize(list.width(), 10 * list.lineHeight());
  QVERIFY(list.visibleLines() > 3);
  box.onScroll(501, platform::ScrollCode::SliderTrack, 3);
  QCOMPARE(box.scrollState().topLine, 3);
  list.grab();
  // The formula for a full last page would give 3 - 10 + 1 = -6 here. The paint must stop at 1,
  // the first line there is.
  QCOMPARE(box.scrollState().topLine, 1);
}

void GameBoxTest::pageDownLandsOnTheLastFullPage() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("G.ZEB"), test::gameBytes(100));
  QVERIFY(!fixture.start({fixture.path("G.ZEB").toStdString()}).has_value());
  ui::GameBox &box = fixture.box();
  const int visible = box.visibleLines();
  box.onScroll(501, platform::ScrollCode::SliderTrack, 1);
  int pages = 0;
  // Starting from 0, which is no valid line, gets the loop through its first turn. It ends when a
  // page down no longer moves the list, and the limit of 200 stops it if that never happens.
  for (int before = 0; before != box.scrollState().topLine && pages < 200; ++pages) {
    before = box.scrollState().topLine;
    box.onScroll(501, platform::ScrollCode::PageDown, 0);
  }
  QCOMPARE(box.scrollState().topLine, 100 - visible + 1);
  QCOMPARE(box.verticalScrollBar()->value(), 100 - visible + 1);

  // The keys arrive as posted scroll messages.
  QTest::keyClick(box.client(), Qt::Key_PageUp);
  QCoreApplication::processEvents();
  // A page is exactly the number of visible lines: with 20 of them the top line goes from 81 to
  // 61. The lower limit of 1 covers a window that shows more than half of the draws.
  QCOMPARE(box.scrollState().topLine, std::max(1, 100 - 2 * visible + 1));
  QTest::keyClick(box.client(), Qt::Key_Down);
  QCoreApplication::processEvents();
  QCOMPARE(box.scrollState().topLine, std::max(1, 100 - 2 * visible + 2));
  // Columns move only when the line is wider than the window.
  QTest::keyClick(box.client(), Qt::Key_Right);
  QCoreApplication::processEvents();
  QCOMPARE(box.scrollState().firstColumn, 1);
  // Made this narrow, the window no longer holds a whole line, so the same key that did nothing
  // before now moves one column.
  box.resize(250, box.height());
  QTest::keyClick(box.client(), Qt::Key_Right);
  QCoreApplication::processEvents();
  QCOMPARE(box.scrollState().firstColumn, 2);
}

// A notch of the wheel moves as many whole lines as the desktop asks; half notches add up; with
// Shift the wheel moves whole columns.
void GameBoxTest::mouseWheelScrollsWholeLinesAndColumns() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("MANY.ZEB"), test::gameBytes(100));
  QVERIFY(!fixture.start({fixture.path("MANY.ZEB").toStdString()}).has_value());
  ui::GameBox &box = fixture.box();
  // The box is narrowed so that lines are wider than the window; otherwise the turns with Shift
  // would have no columns to move.
  box.resize(200, box.height());
  // Qt reports 120 for one notch of a common wheel, positive when turned away from the user. The
  // event is sent, not posted, so its effect can be checked right after the call.
  auto turn = [&](int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent wheel(QPointF(50, 100), box.client()->mapToGlobal(QPointF(50, 100)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.client(), &wheel);
  };
  // The step is read from the desktop so that the test holds for other settings. With 3 lines and
  // a top line of 81 at the start, the turns below lead to 78, 78, 75 and back to 81.
  const int lines = QApplication::wheelScrollLines();
  const int bottom = box.scrollState().topLine;
  turn(120);
  QCOMPARE(box.scrollState().topLine, bottom - lines);
  QCOMPARE(box.verticalScrollBar()->value(), bottom - lines);
  // Half a notch must be remembered without moving anything; the next half completes 120 and moves
  // the full step.
  turn(60);
  QCOMPARE(box.scrollState().topLine, bottom - lines);
  turn(60);
  QCOMPARE(box.scrollState().topLine, bottom - 2 * lines);
  turn(-240);
  QCOMPARE(box.scrollState().topLine, bottom);
  // Turning without Shift must leave the columns alone, just as the turn with Shift below must
  // leave the top line alone.
  QCOMPARE(box.scrollState().firstColumn, 1);
  turn(-120, Qt::ShiftModifier);
  // Columns use the same step as lines: with 3 it goes from column 1 to 4, and one notch back
  // returns to 1.
  QCOMPARE(box.scrollState().firstColumn, 1 + lines);
  QCOMPARE(box.scrollState().topLine, bottom);
  turn(120, Qt::ShiftModifier);
  QCOMPARE(box.scrollState().firstColumn, 1);
}

void GameBoxTest::statusTextsAndPointerAlternation() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  ui::GameBox &box = fixture.box();
  int pointer = box.buttonPointerId();
  box.onPointer(402);
  QCOMPARE(box.statusText(), QString("Open a Game File - Terminates the Current File"));
  QVERIFY(box.buttonPointerId() != pointer);
  // From here on this variable holds the second of the two pointers. Staying on 402 keeps it, 426
  // brings back the first, 404 the second and 406 the first again.
  pointer = box.buttonPointerId();

  box.onPointer(402); // staying on one button
  QCOMPARE(box.buttonPointerId(), pointer);

  box.onPointer(426);
  QCOMPARE(box.statusText(), QString("Terminate ZEBLO"));
  QVERIFY(box.buttonPointerId() != pointer);
  // The pointers alternate: every move onto another button shows the other one.
  const int other = box.buttonPointerId();
  box.onPointer(404);
  QCOMPARE(box.buttonPointerId(), pointer);
  box.onPointer(406);
  QCOMPARE(box.buttonPointerId(), other);

  box.onPointer(kStatusFieldId); // another control empties the field
  QCOMPARE(box.statusText(), QString());
  box.onPointer(428);
  QCOMPARE(box.statusText(), QString("Help for The GameBox Quick Push Buttons"));
  // Moving over the draw list clears the text as well, this time through a real mouse event and
  // not a direct call.
  QTest::mouseMove(box.client(), QPoint(200, 150));
  QCOMPARE(box.statusText(), QString());
}

// "Game File Saved" stays a second: what the pointer brings meanwhile is shown when the second
// is over, the last of it.
void GameBoxTest::savedNoticeStaysForASecond() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  for (int id :
       {command::SaveAs, command::AddDraw, command::AlterDraw, command::EraseDraw, command::ChangeGame}) {
    // The recorded holds are emptied in each round, so the comparison with a single 1000 shows
    // that this one notice asked for one hold.
    fixture.notices.holds.clear();
    // The field holds a button's text first, so the notice has to replace something and not merely
    // fill an empty field.
    fixture.box().onPointer(402);
    fixture.box().showStatusFor(id);
    QCOMPARE(fixture.box().statusText(), QString("Game File Saved"));
    QCOMPARE(fixture.notices.holds, QList<int>{1000});
    // Two pointer moves fall within the hold: one that would empty the field and one that brings a
    // help text. Only the later may appear, and not before the hold is over.
    QTest::mouseMove(fixture.box().client(), QPoint(200, 150));
    fixture.box().onPointer(428);
    QCOMPARE(fixture.box().statusText(), QString("Game File Saved"));
    // The hold is ended by hand, so the test does not wait a real second in each of the five
    // rounds.
    fixture.notices.endHolds();
    QCOMPARE(fixture.box().statusText(), QString("Help for The GameBox Quick Push Buttons"));
    fixture.box().onPointer(kStatusFieldId);
    QCOMPARE(fixture.box().statusText(), QString());
  }
}

void GameBoxTest::buttonsHelpAndKeysHelpPanels() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  ui::Program &program = *fixture.program;
  QVERIFY(program.help().active());
  test::pressCommand(fixture.box(), "buttonsHelp");
  QCOMPARE(program.help().instance()->shownPanel(), 3082);
  // The box names the same panel that the keys help command opens next; the two have to be changed
  // together.
  QCOMPARE(fixture.box().keysHelpPanel(), 2940);
  test::pressCommand(fixture.box(), "keysHelp");
  QCOMPARE(program.help().instance()->shownPanel(), 2940);
  test::pressCommand(fixture.box(), "generalHelp");
  QCOMPARE(program.help().instance()->shownPanel(), 2100);
}

void GameBoxTest::chosenFontIsStoredAndUsedAtTheNextStart() {
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("G.ZEB"), test::gameBytes(30));
  QVERIFY(!fixture.start({fixture.path("G.ZEB").toStdString()}).has_value());
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(30);
  fixture.box().fontDropped(font);
  int lineHeight = fixture.box().lineHeight();
  // This makes sure that the large font was really taken. Without it, the comparison after the
  // second start could pass with the default font both times.
  QVERIFY(lineHeight > 20);
  std::optional<QByteArray> stored =
      fixture.program->profile()->query(platform::kWindowPositionApplication, kListFontKey);
  QVERIFY(stored.has_value());
  QCOMPARE(stored->size(), 56);
  fixture.program->shutdown();

  // The second start opens no game, so the line height can only come from the font stored in the
  // profile.
  QVERIFY(!fixture.start().has_value());
  QCOMPARE(fixture.box().lineHeight(), lineHeight);
}

namespace {

// Waits until the frame has settled on the screen: exposed, fitted, and its position stored.
bool frameSettled(test::ProgramFixture &fixture) {
  if (!QTest::qWaitForWindowExposed(&fixture.box()))
    return false;
  // The profile is asked anew at each call, because the program may store the position at any
  // moment while the test waits. Without a stored key the result is empty, which equals no real
  // position.
  auto stored = [&] {
    std::optional<QByteArray> bytes =
        fixture.program->profile()->query(platform::kWindowPositionApplication, kGameBoxPositionKey);
    return bytes ? platform::windowPositionFromBytes(*bytes) : std::nullopt;
  };
  const bool settled =
      QTest::qWaitFor([&] { return stored() == platform::queryWindowPosition(&fixture.box(), 768); });
  // The two positions may agree for a moment while further events are still queued. These are
  // handled first and the comparison repeated, so that only a frame that stays put counts as
  // settled.
  QCoreApplication::processEvents();
  return settled && stored() == platform::queryWindowPosition(&fixture.box(), 768);
}

} // namespace

// The window manager's decoration is known only once the frame is on the screen; the lines that
// fit are counted in the frame that the fit leaves.
void GameBoxTest::settledFrameShowsTheLastDraw_data() {
  // The margins are in Qt's order: left, top, right, bottom.
  QTest::addColumn<QMargins>("decoration");
  QTest::newRow("thin borders") << QMargins(1, 20, 1, 5);
  QTest::newRow("tall title bar") << QMargins(4, 48, 4, 4);
}

void GameBoxTest::settledFrameShowsTheLastDraw() {
  QFETCH(QMargins, decoration);
  // The override comes before the fixture, so that it is in force when the box is created and is
  // taken away only after the box has gone.
  platform::DecorationOverride override(decoration);
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("G.ZEB"), test::gameBytes(418));
  test::writeFile(fixture.path("MORE.ZEB"), test::gameBytes(419));
  QVERIFY(!fixture.start({fixture.path("G.ZEB").toStdString()}).has_value());
  QVERIFY(frameSettled(fixture));
  ui::GameBox &box = fixture.box();
  // The top line plus the visible lines less 1 is the number of the last line shown: with 20 lines
  // from 399 on, that is 418, the last draw.
  QCOMPARE(box.scrollState().topLine + box.visibleLines() - 1, 418);
  QCOMPARE(box.verticalScrollBar()->value(), box.scrollState().topLine);

  // Opened again with one draw more, at the frame the first open left.
  fixture.program->game.currentGamePath = fixture.path("MORE.ZEB").toStdString();
  fixture.program->game.openWithoutDialog = true;
  test::pressCommand(box, "open");
  // The fit may change the height and with it the number of lines, so the frame must settle again
  // before they are counted.
  QVERIFY(frameSettled(fixture));
  QCOMPARE(box.scrollState().topLine + box.visibleLines() - 1, 419);
  QCOMPARE(box.verticalScrollBar()->value(), box.scrollState().topLine);
}

// Without a stored position the client is as wide as the row of 13 quick push buttons, and the
// frame adds the decoration, whatever its borders.
void GameBoxTest::defaultFrameHoldsEveryButton_data() {
  QTest::addColumn<QMargins>("decoration");
  QTest::newRow("thin borders") << QMargins(1, 20, 1, 5);
  QTest::newRow("wide borders") << QMargins(5, 24, 5, 5);
}

void GameBoxTest::defaultFrameHoldsEveryButton() {
  // No position is stored in this test, so the box has to work out its default size itself.
  QFETCH(QMargins, decoration);
  platform::DecorationOverride override(decoration);
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  QVERIFY(frameSettled(fixture));
  ui::GameBox &box = fixture.box();
  // This gives 547 pixels: 42 for each of the 13 buttons and 1 more.
  const int row = 1 + 13 * 42;
  QCOMPARE(box.client()->width(), row);
  // The right edge of a QRect is its last pixel, left plus width less 1, so the last button must
  // end at 546 and leave no gap or cut.
  QCOMPARE(box.button(428)->geometry().right(), row - 1);
  // The decoration is added outside the client: 547 + 1 + 1 = 549 with thin borders, 547 + 5 + 5 =
  // 557 with wide ones.
  QCOMPARE(platform::frameRectOf(&box).width(), row + decoration.left() + decoration.right());
}

QTEST_MAIN(GameBoxTest)
#include "tst_gamebox.moc"

// Under a window manager whose decoration is known only once a window is on the screen, the
// GameBox with a game (its frame fitted to whole lines) opens start after start exactly as it
// was saved. Maximized it stores nothing and is not resized; restored it is back where it was.
void GameBoxTest::frameKeepsItsPlaceOverStartsAndMaximize() {
  platform::DecorationOverride decoration(QMargins(1, 20, 1, 5));
  test::ProgramFixture fixture;
  test::writeFile(fixture.path("G.ZEB"), test::gameBytes(60));
  const int screenHeight = 768;
  auto stored = [&] {
    std::optional<QByteArray> bytes =
        fixture.program->profile()->query(platform::kWindowPositionApplication, kGameBoxPositionKey);
    return bytes ? platform::windowPositionFromBytes(*bytes) : std::nullopt;
  };
  auto shown = [&] { return platform::queryWindowPosition(&fixture.box(), screenHeight); };
  std::optional<platform::WindowPositionRecord> saved;
  // Three starts give two comparisons with the start before. A frame that crept by a border or
  // part of a line at each start would differ from the saved one.
  for (int start = 0; start < 3; ++start) {
    QVERIFY(!fixture.start({fixture.path("G.ZEB").toStdString()}).has_value());
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.box()));
    QTRY_COMPARE(stored(), std::optional(shown()));
    if (saved)
      QCOMPARE(stored(), saved);
    saved = stored();
    // The third start is left running, as the maximizing below needs its box.
    if (start < 2)
      fixture.program->shutdown();
  }
  // The record holds the outer frame, while size() is the client: the margins take 1 + 1 = 2 from
  // the width and 20 + 5 = 25 from the height.
  QCOMPARE(fixture.box().size(), QSize(saved->cx - 2, saved->cy - 25));

  const QRect normal = platform::frameRectOf(&fixture.box());
  fixture.box().showMaximized();
  QTRY_VERIFY(fixture.box().isMaximized());
  // The maximized state can be reported before the new size has arrived, so the height is awaited
  // as well before the stored position is checked.
  QTRY_VERIFY(platform::frameRectOf(&fixture.box()).height() > normal.height());
  QCOMPARE(stored(), saved);
  QVERIFY(fixture.box().isMaximized());
  QVERIFY(fixture.beeps.beeps.isEmpty()); // a maximized frame is not shrunk
  fixture.box().showNormal();
  QTRY_COMPARE(platform::frameRectOf(&fixture.box()), normal);
  // Coming back to the normal size must leave the record as it was, so the next start finds the
  // same frame.
  QCOMPARE(stored(), saved);
}
