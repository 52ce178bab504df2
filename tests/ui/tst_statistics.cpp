// The statistics windows on a running program: the draw range and study selection documents and
// the windows following them, figures against the core, the General Statistics
// spins driving each other, the refresh sequence reaching every open window, the number cycle
// window (stepping with wrap, graph types, closing with its partner, saving the graph), the
// combination windows and the reports written through Save As.
#include "EditingFixture.h"
#include "base/FileNames.h"
#include "statistics/core/CombinationReport.h"
#include "statistics/core/CycleLengths.h"
#include "statistics/core/DrawFigures.h"
#include "statistics/core/HotColdReport.h"
#include "statistics/ui/CalculateCombinationsDialog.h"
#include "statistics/ui/CycleGraph.h"
#include "statistics/ui/GeneralStatisticsDialog.h"
#include "statistics/ui/NumberCycleWindow.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/SelectCombinationsDialog.h"
#include "statistics/ui/StatisticsCommands.h"
#include "statistics/ui/TotalOddEvenDialog.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

using namespace zeblo;
using namespace zeblo::test;

namespace {

// Drives the windows as a user would: each opener sends the menu command's number through box()
// and then asks for the window that command leaves open. The pointers come from the running
// program, so a test holding one past the window's closing needs a QPointer.
class StatisticsFixture : public EditingFixture {
public:
  // The base class is constructed before its derived members, so statistics already exists when
  // stats takes it.
  StatisticsFixture() : stats(statistics) {}
  const DrawRange &range() const { return stats->drawRange().range(); }

  ui::TotalOddEvenDialog *totalOddEven() {
    box().onCommand(2600);
    return stats->totalOddEven();
  }
  ui::GeneralStatisticsDialog *general() {
    box().onCommand(3410);
    return stats->generalStatistics();
  }
  ui::SelectCombinationsDialog *select() {
    box().onCommand(3432);
    return stats->selectCombinations();
  }
  // Sending the command while the dialog is open brings back the same dialog;
  // theItemSpinFollowsTheCalculation relies on calling this twice and comparing the pointers.
  ui::CalculateCombinationsDialog *calculate() {
    box().onCommand(3434);
    return stats->calculateDialog();
  }
  // The selector is looked up through the host window and not through stats, unlike the four
  // dialogs above.
  ui::RangeSelectorDialog *selector() {
    box().onCommand(3136);
    return ui::rangeSelectorOf(*host);
  }
  // A closed window is deleted by a deferred delete event, which otherwise waits for control to
  // return to an event loop. Sending those events by hand makes a QPointer to the window null
  // before the next check.
  static void settle() {
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Reads a saved file whole and without text translation, so line endings are compared byte for
  // byte with the text the core built.
  QByteArray fileBytes(const QString &name) {
    QFile file(path(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  // Points at the running program's statistics commands; the fixture does not delete it.
  ui::StatisticsCommands *stats;
};

int value(platform::TemplateDialog *d, int id) { return d->spin(id)->currentValue(); }
QString text(platform::TemplateDialog *d, int id) { return d->controlText(id); }

// 6 of 49 whose last draw is 3, 12, 17, 28, 41, 44; the earlier draws vary.
GameImage lottoEndingWithTheExample(unsigned draws) {
  // Needs at least one draw, because the last one is addressed as draws - 1. The view hands out
  // const records that lie in the image itself, so the cast lets the copy below change game, which
  // is then returned with the new numbers in ascending order.
  GameImage game = sixOf49(draws);
  DrawRecord &last = const_cast<DrawRecord &>(game.view().draw(draws - 1));
  const uint8_t numbers[6] = {3, 12, 17, 28, 41, 44};
  std::copy(numbers, numbers + 6, last.drawnNumbers);
  return game;
}

// A digits game: one set 0..9 drawing 3 numbers, another set 1..5 drawing 1 in cage 2.
GameImage digitsGame(unsigned draws) {
  // Each draw is four bytes, the three digits of the first set followed by the one number of the
  // second. Draw k = 12 is 2, 7, 6 and then 3. Digits may repeat within a draw: k = 3 gives 3, 0,
  // 3.
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.daysPlayed = 0x7f;
  h.setCount = 2;
  h.sets[0] = SetRule{1, 3, 0, 9, 3, 3};
  h.sets[1] = SetRule{2, 1, 1, 5, 1, 1};
  for (unsigned k = 0; k < draws; ++k) {
    uint8_t n[4] = {uint8_t(k % 10), uint8_t((k * 3 + 1) % 10), uint8_t((k * 7 + 2) % 10),
                    uint8_t(1 + k % 5)};
    // Days run from 1 to 28, so they exist in every month, and the month moves on after 28 draws:
    // k = 59 falls on 4 March. The year is fixed, so dates would repeat from draw 337 on; the
    // tests here stay at 60 draws or fewer.
    game.appendDraw(1995, 1 + (k / 28) % 12, 1 + k % 28, n);
  }
  return game;
}

} // namespace

// Each test builds its own fixture or bare object, so no game, window or file carries over to the
// next. A slot whose name ends in _data supplies the rows for the test of the same name, which
// then runs once per row.
class TestStatistics : public QObject {
  Q_OBJECT
private slots:
  // One signal per change of the range, saying what changed and whether the statistics count
  // afresh: a change of tracking only when it moves the range, a read-back or a reset never.
  void theRangeDocumentSaysWhatChanged_data() {
    // A DrawRange is written as end draw, draws to use, tracking: {200, 100, 25} is the last 100
    // draws up to draw 200, with a tracking of 25.
    QTest::addColumn<DrawRange>("before");
    QTest::addColumn<DrawRange>("after");
    QTest::addColumn<int>("edited"); // RangeControl; -1: a reset to 200 draws
    QTest::addColumn<bool>("drawsMoved");
    QTest::addColumn<bool>("trackingChanged");
    QTest::addColumn<bool>("recounts");
    // The enum values travel through the table as int, which leaves room for -1 to stand for a
    // reset; the test turns them back into RangeControl.
    const int use = int(RangeControl::DrawsToUse), track = int(RangeControl::Tracking),
              end = int(RangeControl::EndDraw), other = int(RangeControl::Other);
    QTest::newRow("fewer draws") << DrawRange{200, 100, 25} << DrawRange{200, 50, 25} << use << true << false
                                 << true;
    // Tracking goes from 25 to 60 but stays under the 100 draws in use, so the range keeps its
    // draws and nothing needs counting again.
    QTest::newRow("tracking below the draws used")
        << DrawRange{200, 100, 25} << DrawRange{200, 100, 60} << track << false << true << false;
    // Tracking may not exceed the draws in use. A value of 150 therefore pulls the 100 draws up to
    // 150 and the range starts 50 draws earlier, which makes a tracking edit count afresh.
    QTest::newRow("tracking moving the start")
        << DrawRange{200, 100, 25} << DrawRange{200, 150, 150} << track << true << true << true;
    // Before and after are equal here, yet the edit still recounts: choosing an end draw is
    // enough, even when it is the one already set.
    QTest::newRow("end left where it was")
        << DrawRange{200, 100, 25} << DrawRange{200, 100, 25} << end << false << false << true;
    QTest::newRow("an earlier end") << DrawRange{200, 100, 25} << DrawRange{150, 100, 25} << end << true
                                    << false << true;
    // RangeControl::Other marks a range read back from the controls. The draws move from 100 to
    // 40, but the statistics are not told to count afresh.
    QTest::newRow("read back with other draws")
        << DrawRange{200, 100, 25} << DrawRange{200, 40, 25} << other << true << false << false;
    // A reset restores 100 draws and a tracking of 25 whatever was set before. With fewer than 100
    // draws in the game it uses them all, as reset(40) giving {40, 40, 25} shows further down.
    QTest::newRow("reset") << DrawRange{150, 40, 30} << DrawRange{200, 100, 25} << -1 << true << true
                           << false;
  }
  void theRangeDocumentSaysWhatChanged() {
    QFETCH(DrawRange, before);
    QFETCH(DrawRange, after);
    QFETCH(int, edited);
    QFETCH(bool, drawsMoved);
    QFETCH(bool, trackingChanged);
    QFETCH(bool, recounts);
    ui::DrawRangeDocument document;
    // The starting range is set before the spy is attached, so its own signal does not count
    // towards the single change expected below.
    document.edit(before, RangeControl::Other);
    QSignalSpy changes(&document, &ui::DrawRangeDocument::changed);
    if (edited < 0)
      document.reset(200);
    else
      document.edit(after, RangeControl(edited));
    QCOMPARE(document.range(), after);
    QCOMPARE(changes.size(), 1);
    const auto change = changes.first().first().value<ui::DrawRangeChange>();
    QCOMPARE(change.reset, edited < 0);
    // A reset names no control, so it reports Other like a read-back; only the reset flag tells
    // the two apart.
    QCOMPARE(change.edited, edited < 0 ? RangeControl::Other : RangeControl(edited));
    QCOMPARE(change.drawsMoved, drawsMoved);
    QCOMPARE(change.trackingChanged, trackingChanged);
    QCOMPARE(change.recounts(), recounts);
  }

  // The Range Selector shows what the user set even after a rebuild of the draw list reset the
  // range; a change of the studied number takes the range as the selector shows it.
  void aChosenNumberTakesTheRangeTheSelectorShows() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    // Ending at draw 30 leaves only 30 draws to use, so the selector now shows {30, 30, 25} in a
    // game of 40 draws.
    f.selector()->spin(314)->setValue(30);
    ui::GeneralStatisticsDialog *general = f.general();
    QVERIFY(general);
    // Stands for a rebuild of the draw list: the document goes back to all 40 draws while the
    // selector's spins still show 30. The two now disagree, which is the state the next step
    // depends on.
    f.stats->drawRange().reset(40);
    QCOMPARE(f.range(), (DrawRange{40, 40, 25}));
    QSignalSpy rangeChanges(&f.stats->drawRange(), &ui::DrawRangeDocument::changed);
    // Choosing a number makes the document take over the selector's range, from {40, 40, 25} back
    // to {30, 30, 25}. It arrives as one change that does not ask for a recount, and the chosen
    // number must survive it.
    general->spin(194)->setValue(17);
    QCOMPARE(f.range(), (DrawRange{30, 30, 25}));
    QCOMPARE(rangeChanges.size(), 1);
    QVERIFY(!rangeChanges.first().first().value<ui::DrawRangeChange>().recounts());
    QCOMPARE(value(general, 194), 17);
  }

  // Stepping wraps at both ends of the set's numbers and ranks and is one choice of the user.
  void theSelectionStepsWithWrap_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<unsigned>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<unsigned>("to");
    const int number = int(ui::StudyValue::Number), hot = int(ui::StudyValue::HotRank),
              cold = int(ui::StudyValue::ColdRank);
    // The set runs from 1 to 49 and so has 49 ranks as well, which gives numbers and ranks the
    // same limits: up from 49 is 1, down from 1 is 49.
    QTest::newRow("number up") << number << 7u << true << 8u;
    QTest::newRow("number up from the highest") << number << 49u << true << 1u;
    QTest::newRow("number down from the lowest") << number << 1u << false << 49u;
    QTest::newRow("hot rank down") << hot << 3u << false << 2u;
    QTest::newRow("hot rank up from the last") << hot << 49u << true << 1u;
    QTest::newRow("cold rank down from the first") << cold << 1u << false << 49u;
  }
  void theSelectionStepsWithWrap() {
    QFETCH(int, which);
    QFETCH(unsigned, from);
    QFETCH(bool, up);
    QFETCH(unsigned, to);
    // This local hides the value() helper for the rest of the test; study.value() is the member
    // and is not affected.
    const auto value = ui::StudyValue(which);
    ui::StudySelection study;
    study.settle({1, 20, 5, 6});
    // The value to be stepped is put in place before the spies exist, so they see the step and
    // nothing else.
    study.choose(value, from);
    QSignalSpy chosen(&study, &ui::StudySelection::chosen);
    QSignalSpy settled(&study, &ui::StudySelection::settled);
    study.step(value, up, SetRule{1, 6, 1, 49, 6, 6});
    QCOMPARE(study.value(value), to);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().value<ui::StudyValue>(), value);
    QCOMPARE(settled.size(), 0); // General Statistics settles, the selection only stores
  }

  // The cycle window's step buttons change the study selection, once per press; General
  // Statistics follows with its spin and its figures, and the graph shows what it settled.
  void theCycleWindowStepsTheSelectionAndGeneralStatisticsFollows() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::GeneralStatisticsDialog *general = f.general();
    // The number is set before the cycle window opens, so the window starts at 41 and one press of
    // Higher must give 42.
    general->spin(194)->setValue(41);
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    ui::StudySelection &study = f.stats->study();
    // A reference, not a copy: the tables read through it later are those General Statistics has
    // ranked after each step.
    const ui::GeneralStatisticsState &state = f.stats->general;
    QSignalSpy chosen(&study, &ui::StudySelection::chosen);

    cycle->button(ui::cycle::HigherButton)->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(study.values().number, 42u);
    QCOMPARE(value(general, 194), 42);
    QCOMPARE(cycle->cycleNumber(), 42u);
    QCOMPARE(cycle->button(ui::cycle::NumberButton)->text(), QStringLiteral("42"));
    // The hot table is ordered by rank, so the entry for 42 has to be searched for before its hits
    // can be compared with the field on the dialog.
    for (const HotEntry &entry : state.hot.entries)
      if (entry.number == 42)
        QCOMPARE(text(general, 209), QString::number(entry.hits));
    QCOMPARE(unsigned(value(general, 208)), study.values().hotRank);
    // Ranks count from 1 and the entries from 0, so rank r is found at entries[r - 1].
    QCOMPARE(unsigned(state.hot.entries[study.values().hotRank - 1].number), 42u);

    // On the hot rank graph the step moves the hot rank; the number at that rank is studied.
    cycle->button(ui::cycle::HotButton)->click();
    // Clears whatever was recorded so far, so that the next count covers the press of Lower alone.
    chosen.clear();
    const unsigned rank = study.values().hotRank;
    cycle->button(ui::cycle::LowerButton)->click();
    QCOMPARE(chosen.size(), 1);
    // The rank of 42 depends on the draws, so the expected rank is worked out here, with the wrap
    // from rank 1 to 49.
    const unsigned lower = rank > 1 ? rank - 1 : 49;
    QCOMPARE(study.values().hotRank, lower);
    QCOMPARE(value(general, 208), int(lower));
    QCOMPARE(value(general, 194), int(state.hot.entries[lower - 1].number));
    QCOMPARE(study.values().number, unsigned(state.hot.entries[lower - 1].number));
    // The button pads its value to two places, so rank 7 reads as a blank followed by 7.
    QCOMPARE(cycle->button(ui::cycle::NumberButton)->text(), QString::asprintf("%2u", lower));
  }

  // General Statistics' spins change the study selection, once per change; the cycle window draws
  // what it settled.
  void generalStatisticsChangesTheSelectionAndTheCycleWindowFollows() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::GeneralStatisticsDialog *general = f.general();
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    ui::StudySelection &study = f.stats->study();
    // The two spies separate the halves of a change: chosen is the user's choice being stored,
    // settled is General Statistics having worked out the number and ranks that belong together.
    // One edit of a spin must give one of each, without the spins it updates in turn raising more.
    QSignalSpy chosen(&study, &ui::StudySelection::chosen);
    QSignalSpy settled(&study, &ui::StudySelection::settled);

    general->spin(194)->setValue(42);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().value<ui::StudyValue>(), ui::StudyValue::Number);
    QCOMPARE(settled.size(), 1);
    QCOMPARE(study.values().number, 42u);
    QCOMPARE(cycle->cycleNumber(), 42u);
    QCOMPARE(cycle->graph().cycles.barCount(), 39u);

    cycle->button(ui::cycle::ColdButton)->click();
    chosen.clear();
    // Cold rank 2 is the second entry of the cold table. The studied number follows the rank,
    // although the user never touched the number spin.
    general->spin(207)->setValue(2);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().value<ui::StudyValue>(), ui::StudyValue::ColdRank);
    QCOMPARE(study.values().coldRank, 2u);
    QCOMPARE(study.values().number, unsigned(f.stats->general.cold.entries[1].number));
    QCOMPARE(cycle->button(ui::cycle::NumberButton)->text(), QStringLiteral(" 2"));
    // The accessible description names the graph type and its value, which lets the test check
    // what was drawn without reading pixels.
    QVERIFY(cycle->client()->accessibleDescription().contains(QStringLiteral("cold rank 2")));
  }

  void totalOddEvenShowsTheDrawAndTheRange() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::TotalOddEvenDialog *d = f.totalOddEven();
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Total/Odd/Even Statistics"));
    // The dialog opens on the game's last draw, number 40. Spins 111 to 116 hold its six numbers
    // and the seventh, 117, stays hidden because this game draws six.
    QCOMPARE(value(d, 124), 40);
    QCOMPARE(value(d, 111), 3);
    QCOMPARE(value(d, 116), 44);
    QVERIFY(!d->spin(117)->isVisible());
    // Worked from 3, 12, 17, 28, 41, 44: the total is 145 and the average 145 / 6 cut to 24. The
    // odd numbers 3, 17 and 41 add up to 61, the even numbers 12, 28 and 44 to 84, and there are
    // three of each.
    const QStringList expected = {"145", "24", "61", "84", "3", "3"};
    for (size_t i = 0; i < 6; ++i)
      QCOMPARE(text(d, ui::toe::DrawFields[i]), expected[qsizetype(i)]);
    const GameView game = f.game().gameImage.view();
    const DrawFigures range = rangeFigures(game, f.range());
    QCOMPARE(text(d, 153), QString::number(range.total));
    QCOMPARE(text(d, 146), QString::number(range.oddCount));
    // The editing lock is held as long as the dialog is open; the end of the test checks that Quit
    // gives it back.
    QVERIFY(f.program->editingLock.held());

    // Another draw: its numbers, date and figures; spinning a number or the year changes nothing.
    d->spin(124)->setValue(2);
    QCOMPARE(value(d, 111), 2);
    // The spin counts draws from 1 and the view from 0, so draw 2 on the dialog is game.draw(1).
    const DrawFigures second = drawFigures(game.draw(1), 6);
    QCOMPARE(text(d, 126), QString::number(second.total));
    QCOMPARE(d->controlText(121), QStringLiteral("January"));
    // One arrow press up on a drawn number and one down on the year. The draw must stay at 2, the
    // number must still read 43 and the total must not move: these spins display the draw and do
    // not edit it.
    arrow(*d, 113, true);
    arrow(*d, 123, false);
    QCOMPARE(value(d, 124), 2);
    QCOMPARE(value(d, 113), 43);
    QCOMPARE(text(d, 126), QString::number(second.total));

    // Quit closes it and gives the lock back.
    press(*d, ui::toe::Quit);
    QVERIFY(!f.stats->totalOddEven());
    QVERIFY(!f.program->editingLock.held());
  }

  void rankAndSetSpinsDriveEachOther() {
    StatisticsFixture f;
    f.openGame(digitsGame(60));
    ui::GeneralStatisticsDialog *d = f.general();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral(" General Statistics"));
    // The digits 0 to 9 are ten numbers, so the ranks end at 10 while the number spin starts at 0.
    // Rank limits come from the count of numbers, not from the highest one.
    QCOMPARE(d->spin(208)->maximum(), 10);
    QCOMPARE(d->spin(207)->maximum(), 10);
    QCOMPARE(d->spin(194)->minimum(), 0);
    QVERIFY(d->button(ui::general::CycleButton));

    const ui::GeneralStatisticsState &state = f.stats->general;
    // Hot rank 1 shows the hottest number, its cold rank and its gaps.
    d->spin(208)->setValue(2);
    d->spin(208)->setValue(1);
    const unsigned hottest = state.hot.entries[0].number;
    QCOMPARE(value(d, 194), int(hottest));
    // Finds the hottest number in the cold table and keeps its position counted from 1. A result
    // of 0 would mean it is missing there, since all ten numbers are ranked in both tables.
    unsigned coldRank = 0;
    for (unsigned r = 0; r < 10; ++r)
      if (state.cold.entries[r].number == hottest)
        coldRank = r + 1;
    QCOMPARE(value(d, 207), int(coldRank));
    QCOMPARE(text(d, 209), QString::number(state.hot.entries[0].hits));
    QCOMPARE(text(d, 206), QString::number(state.cold.entries[coldRank - 1].lastGap));

    // Cold rank 10 shows the tenth number of the cold ranking.
    d->spin(207)->setValue(10);
    QCOMPARE(value(d, 194), int(state.cold.entries[9].number));

    // Set 2 (1..5): the number goes to its low, the rank spins to its five numbers.
    d->spin(326)->setValue(2);
    QCOMPARE(value(d, 194), 1);
    QCOMPARE(d->spin(194)->maximum(), 5);
    QCOMPARE(d->spin(208)->maximum(), 5);
    QCOMPARE(state.hot.entries[0].hits + state.hot.entries[1].hits + state.hot.entries[2].hits +
                 state.hot.entries[3].hits + state.hot.entries[4].hits,
             60u); // the default range: all 60 draws of set 2, one number each
  }

  void aRangeChangeReachesEveryOpenWindowAtOnce() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::TotalOddEvenDialog *toe = f.totalOddEven();
    ui::GeneralStatisticsDialog *general = f.general();
    ui::SelectCombinationsDialog *select = f.select();
    ui::CalculateCombinationsDialog *calc = f.calculate();
    QVERIFY(toe && general && select && calc);
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    // A finished calculation disables OK. That makes the button a marker: if it is enabled again
    // later, the results were thrown away.
    press(*calc, ui::calcdlg::Ok);
    QVERIFY(!calc->button(ui::calcdlg::Ok)->isEnabled());
    const unsigned barsBefore = cycle->graph().cycles.barCount();

    ui::RangeSelectorDialog *selector = f.selector();
    QSignalSpy rangeChanges(&f.stats->drawRange(), &ui::DrawRangeDocument::changed);
    // Moves the end from draw 40 to 20. The spy expects a single change, although the draws in use
    // have to shrink to 20 along with it.
    selector->spin(314)->setValue(20);
    QCOMPARE(rangeChanges.size(), 1);
    QCOMPARE(rangeChanges.first().first().value<ui::DrawRangeChange>().edited, RangeControl::EndDraw);
    // Everything follows before the change returns.
    const DrawRange range{20, 20, 25};
    QCOMPARE(f.range().endDraw, 20u);
    const GameView game = f.game().gameImage.view();
    QCOMPARE(text(toe, 153), QString::number(rangeFigures(game, f.range()).total));
    // The expected figures come from the core, counted over the new range for the combination held
    // in stats, and are compared with what the dialog already shows.
    const Combination pair = countSelected(game, f.range(), f.stats->selected);
    QCOMPARE(text(select, 217), QString::number(pair.last));
    // The calculated combinations belonged to the old range, so OK is offered again while the item
    // spin goes to 0 and, like the report button, is disabled.
    QVERIFY(calc->button(ui::calcdlg::Ok)->isEnabled());
    QVERIFY(!calc->spin(ui::calcdlg::Item)->isEnabled());
    QVERIFY(!calc->button(ui::calcdlg::File)->isEnabled());
    QCOMPARE(value(calc, ui::calcdlg::Item), 0);
    // A table of the test's own, ranked directly by the core from the start draw to draw 20 for
    // the first set. Comparing it with the dialog's table shows that the ranking was really
    // redone.
    HotTable hot;
    hot.mark();
    rankHot(game, f.range().startDraw(), 20, hot, 0);
    QCOMPARE(f.stats->general.hot.entries[0].number, hot.entries[0].number);
    QCOMPARE(f.stats->general.hot.entries[0].hits, hot.entries[0].hits);
    // Half the draws cannot contain more cycles of the same number, so the bar count may only fall
    // or stay.
    QVERIFY(cycle->graph().cycles.barCount() <= barsBefore);
    (void)range;
  }

  // Tracking raised above "Total Draws to Use" moves the range's start, and every open window
  // follows; tracking that leaves the range as it is recomputes nothing (the calculated
  // combinations stay valid).
  void aTrackingChangeRefreshesWhenItMovesTheRange_data() {
    QTest::addColumn<int>("tracking");
    QTest::addColumn<unsigned>("drawsToUse");
    QTest::addColumn<bool>("refreshed");
    // The game has 160 draws and starts with 100 in use. Tracking 150 raises them to 150, and 200
    // is first cut to the 160 draws there are. Values of 50 and 100 fit within the 100 in use, so
    // the range and the calculated combinations stay.
    QTest::newRow("raised above the draws used") << 150 << 150u << true;
    QTest::newRow("above the draw count, corrected") << 200 << 160u << true;
    QTest::newRow("below the draws used") << 50 << 100u << false;
    QTest::newRow("equal to the draws used") << 100 << 100u << false;
  }
  void aTrackingChangeRefreshesWhenItMovesTheRange() {
    QFETCH(int, tracking);
    QFETCH(unsigned, drawsToUse);
    QFETCH(bool, refreshed);
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(160));
    ui::TotalOddEvenDialog *toe = f.totalOddEven();
    ui::GeneralStatisticsDialog *general = f.general();
    ui::SelectCombinationsDialog *select = f.select();
    ui::CalculateCombinationsDialog *calc = f.calculate();
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(toe && general && select && calc && cycle);
    // Calculating first gives the dialog results that can be lost; the last two checks read from
    // its controls whether the tracking change refreshed the windows.
    press(*calc, ui::calcdlg::Ok);

    f.selector()->spin(312)->setValue(tracking);
    const DrawRange &range = f.range();
    QCOMPARE(range.drawsToUse, drawsToUse);
    QCOMPARE(range.endDraw, 160u);
    const GameView game = f.game().gameImage.view();
    // These figures must match the range in every row, refreshed or not. Where nothing moved, the
    // old figures are still the right ones.
    QCOMPARE(text(toe, 153), QString::number(rangeFigures(game, range).total));
    QCOMPARE(text(toe, 146), QString::number(rangeFigures(game, range).oddCount));
    HotTable hot;
    hot.mark();
    rankHot(game, range.startDraw(), range.endDraw, hot, 0);
    QCOMPARE(f.stats->general.hot.entries[0].hits, hot.entries[0].hits);
    const unsigned studied = unsigned(value(general, 194));
    for (const HotEntry &entry : hot.entries)
      if (entry.number == studied)
        QCOMPARE(text(general, 209), QString::number(entry.hits));
    const Combination pair = countSelected(game, range, f.stats->selected);
    QCOMPARE(text(select, 195), QString::number(pair.total));
    // The core is handed the draw records, which start right after the header, and the same first
    // and last draw as the window. Equal bar counts show that the graph covers the new range.
    QCOMPARE(cycle->graph().cycles.barCount(),
             computeCycleLengths(game.bytes() + game.header().headerSize, range.startDraw(), range.endDraw,
                                 rankedPositions(game, 0), cycle->cycleNumber())
                 .barCount());
    QVERIFY(cycle->client()->accessibleDescription().contains(
        QStringLiteral("draws %1 to 160").arg(range.startDraw())));
    // OK and the item spin are opposites: after a refresh OK waits for a new calculation and there
    // is no item to pick, otherwise the results can still be browsed.
    QCOMPARE(calc->button(ui::calcdlg::Ok)->isEnabled(), refreshed);
    QCOMPARE(calc->spin(ui::calcdlg::Item)->isEnabled(), !refreshed);
  }

  void theCycleWindowStepsWithWrapAndSwitchesGraphs() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::GeneralStatisticsDialog *general = f.general();
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle && cycle->isVisible());
    QCOMPARE(cycle->windowTitle(), QStringLiteral("Draw Number Cycle"));
    QCOMPARE(cycle->cycleType(), CycleType::DrawNumber);
    // Button 456 and menu item 4010 both choose the graph already on show, so both are disabled
    // until another type is picked.
    QVERIFY(!cycle->button(456)->isEnabled());
    QVERIFY(!cycle->isMenuItemEnabled(4010));

    // Next Higher on the highest number of the set shows the lowest.
    general->spin(194)->setValue(49);
    cycle->button(ui::cycle::HigherButton)->click();
    QCOMPARE(value(general, 194), 1);
    QCOMPARE(cycle->button(450)->text(), QStringLiteral(" 1"));
    cycle->button(ui::cycle::LowerButton)->click();
    QCOMPARE(value(general, 194), 49);
    // Number 42 is in every draw but the last: 38 cycles of one draw and one of two, the first
    // with the marker.
    general->spin(194)->setValue(42);
    QCOMPARE(cycle->graph().cycles.barCount(), 39u);
    // The bars are in draw order, so the last one, index 38, is the cycle that reaches past the
    // final draw. The 38 single draws and these two make up all 40.
    QCOMPARE(cycle->graph().cycles.length[38], 2u);
    QVERIFY(cycle->graph().cycles.startsWithAppearance);

    // The hot rank graph: its title, its button and menu item disabled, the others enabled.
    cycle->button(ui::cycle::HotButton)->click();
    QCOMPARE(cycle->cycleType(), CycleType::HotRank);
    QCOMPARE(cycle->windowTitle(), QStringLiteral("Hot Ranking Cycle"));
    QVERIFY(!cycle->button(458)->isEnabled());
    QVERIFY(cycle->button(456)->isEnabled());
    QVERIFY(cycle->isMenuItemEnabled(4010));
    QCOMPARE(cycle->button(450)->text(), QString::asprintf("%2d", value(general, 208)));
    // Stepping now moves the hot rank, with wrap at the last rank.
    general->spin(208)->setValue(49);
    cycle->button(ui::cycle::HigherButton)->click();
    QCOMPARE(value(general, 208), 1);
    cycle->button(ui::cycle::ColdButton)->click();
    QCOMPARE(cycle->windowTitle(), QStringLiteral("Cold Ranking Cycle"));
    general->spin(207)->setValue(1);
    cycle->button(ui::cycle::LowerButton)->click();
    QCOMPARE(value(general, 207), 49);

    // The studied number goes into the cage of its set.
    cycle->button(ui::cycle::DrawButton)->click();
    general->spin(194)->setValue(7);
    cycle->button(ui::cycle::NumberButton)->click();
    QCOMPARE(f.bucket().cages[0].count, 1);
    QCOMPARE(f.bucket().cages[0].numbers[0], 7);

    // The flyover text follows the graph type.
    cycle->onPointer(450);
    QCOMPARE(cycle->statusText(), QStringLiteral("Drawn Number - Click to put into Bucket"));
  }

  void partnerWindowsCloseTogether() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::GeneralStatisticsDialog *general = f.general();
    general->button(ui::general::CycleButton)->click();
    // A QPointer turns null when its object is deleted. That lets the test tell the window being
    // closed, seen at once through stats, from its deletion, seen only after settle().
    QPointer<ui::NumberCycleWindow> cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    QVERIFY(f.program->editingLock.held());
    // Only General Statistics is told to quit. The cycle window must go with it, the editing lock
    // must be free again and the memory for the rank positions released.
    press(*general, ui::general::Quit);
    QVERIFY(!f.stats->cycleWindow());
    QVERIFY(!f.stats->generalStatistics());
    QVERIFY(!f.program->editingLock.held());
    QVERIFY(!f.stats->general.positions.allocated());
    f.settle();
    QVERIFY(cycle.isNull());

    // Closing the game closes every statistics window.
    f.general()->button(ui::general::CycleButton)->click();
    f.totalOddEven();
    f.calculate();
    QVERIFY(f.stats->cycleWindow() && f.stats->calculateDialog());
    f.program->closeGame();
    QVERIFY(!f.stats->cycleWindow() && !f.stats->generalStatistics() && !f.stats->totalOddEven());
    QVERIFY(!f.program->editingLock.held());
  }

  void theItemSpinFollowsTheCalculation() {
    StatisticsFixture f;
    f.openGame(sixOf49(40));
    ui::CalculateCombinationsDialog *d = f.calculate();
    QVERIFY(d);
    QCOMPARE(f.calculate(), d);
    QVERIFY(f.program->editingLock.held());
    QCOMPARE(value(d, ui::calcdlg::Hits), 4);
    QVERIFY(!d->button(ui::calcdlg::File)->isEnabled());

    press(*d, ui::calcdlg::Ok);
    // The expected results are calculated by the core from the same game and range with the
    // dialog's starting value of 4 hits.
    const CombinationResults expected = calculateCombinations(f.game().gameImage.view(), f.range(), 4);
    QCOMPARE(d->results().results.size(), expected.results.size());
    const int count = int(expected.results.size());
    // The check also guards what follows: results[0] and back() may not be used on an empty list.
    QVERIFY(count > 0);
    QCOMPARE(d->spin(ui::calcdlg::Item)->maximum(), count);
    QCOMPARE(value(d, ui::calcdlg::Item), 1);
    QCOMPARE(text(d, ui::calcdlg::First), QString::number(expected.results[0].first));
    QVERIFY(d->button(ui::calcdlg::File)->isEnabled());
    // Items count from 1, so the highest value of the spin shows the last result.
    d->spin(ui::calcdlg::Item)->setValue(count);
    const Combination &lastOne = expected.results.back();
    QCOMPARE(text(d, ui::calcdlg::Total), QString::number(lastOne.total));
    // A combination has two or three numbers; for a pair the third field has to be blank and not
    // show a number.
    QCOMPARE(text(d, ui::calcdlg::Third), lastOne.size == 3 ? QString::number(lastOne.third) : QString());

    // The report of what is shown, through Save As.
    {
      // The script answers the Save As dialog for as long as it lives. The block ends it before
      // the later steps, and its record of requests shows that GAME.EXP was also the name the
      // dialog suggested.
      platform::FileDialogScript files{f.path(QStringLiteral("GAME.EXP"))};
      QVERIFY(d->writeReport());
      QCOMPARE(files.requests().first().initialPath, f.path(QStringLiteral("GAME.EXP")));
    }
    Outcome<SuggestedFile> report = buildCombinationReport(
        f.game().gameImage.view(), f.game().currentGamePath, f.range(), 4, expected.results);
    QCOMPARE(f.fileBytes(QStringLiteral("GAME.EXP")), QByteArray::fromStdString(report.value->text));

    // A change of hits: OK again, no item, no report.
    d->spin(ui::calcdlg::Hits)->setValue(9);
    QVERIFY(d->button(ui::calcdlg::Ok)->isEnabled());
    QCOMPARE(value(d, ui::calcdlg::Item), 0);
    QVERIFY(!d->spin(ui::calcdlg::Item)->isEnabled());
    QVERIFY(!d->button(ui::calcdlg::File)->isEnabled());

    // The fixed numbers 42 to 46 of every draw reach 9 hits.
    press(*d, ui::calcdlg::Ok);
    const CombinationResults nine = calculateCombinations(f.game().gameImage.view(), f.range(), 9);
    QCOMPARE(d->results().results.size(), nine.results.size());

    press(*d, ui::calcdlg::Quit);
    f.settle();
    QVERIFY(!f.stats->calculateDialog());
    QVERIFY(!f.program->editingLock.held());
  }

  void noCombinationsFoundIsReported() {
    StatisticsFixture f;
    f.openGame(digitsGame(12));
    ui::CalculateCombinationsDialog *d = f.calculate();
    d->spin(ui::calcdlg::Hits)->setValue(9);
    // The calculation runs and finds nothing, which leaves the item at 0 and the number fields
    // blank. Asking for a report must then show the message and return false without writing a
    // file.
    press(*d, ui::calcdlg::Ok);
    QCOMPARE(value(d, ui::calcdlg::Item), 0);
    QCOMPARE(text(d, ui::calcdlg::First), QString());
    platform::MessageBoxScript boxes{MessageAnswer::Ok};
    QVERIFY(!d->writeReport());
    QCOMPARE(boxes.messages().first().text, std::string("No combinations where found."));
  }

  void theHotColdReportIsTheCoresText() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::GeneralStatisticsDialog *d = f.general();
    {
      platform::FileDialogScript files{f.path(QStringLiteral("GAME.LST"))};
      QVERIFY(d->writeReport());
    }
    // The test fills its own tables instead of using the dialog's, so the expected report depends
    // on nothing the dialog has calculated.
    HotTable hot;
    ColdTable cold;
    RankPositions positions;
    const Outcome<SuggestedFile> report = buildHotColdReport(
        f.game().gameImage.view(), f.game().currentGamePath, f.range(), 0, hot, cold, positions);
    QCOMPARE(f.fileBytes(QStringLiteral("GAME.LST")), QByteArray::fromStdString(report.value->text));
    // The second time the file exists: the question comes first.
    platform::FileDialogScript files{f.path(QStringLiteral("GAME.LST"))};
    platform::MessageBoxScript boxes{MessageAnswer::Cancel};
    QVERIFY(!d->writeReport());
    QCOMPARE(boxes.messages().first().title, std::string("File Already Exists!"));
  }

  void selectCountsTheChosenCombination() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::SelectCombinationsDialog *d = f.select();
    // The dialog starts with the pair 1 and 2. The third number, spin 133, is disabled until
    // button 138 is clicked.
    QCOMPARE(value(d, 174), 1);
    QCOMPARE(value(d, 132), 2);
    QVERIFY(!d->spin(133)->isEnabled());
    // 42 and 43 are in every draw but the last.
    d->spin(174)->setValue(42);
    d->spin(132)->setValue(43);
    QCOMPARE(text(d, 195), QStringLiteral("39"));
    // The pair was last drawn in draw 39 of 40, one draw before the end, hence 1.
    QCOMPARE(text(d, 217), QStringLiteral("1"));
    d->button(138)->click();
    QVERIFY(d->spin(133)->isEnabled());
    // The last draw contains 44 but neither 42 nor 43, so adding it to the combination leaves the
    // count at 39.
    d->spin(133)->setValue(44);
    QCOMPARE(text(d, 195), QStringLiteral("39"));
    QCOMPARE(f.stats->selected.number[2], 44u);
  }

  // "Save Graph..." writes the graph as the window shows it under a caption that says which game,
  // graph, number and draws it is, and nothing of the window: no buttons, no status line, no
  // pale strip beside the buttons.
  void theSavedGraphIsTheGraphUnderItsCaption() {
    StatisticsFixture f;
    f.openGame(lottoEndingWithTheExample(40));
    ui::GeneralStatisticsDialog *general = f.general();
    general->spin(194)->setValue(42);
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    // Sets a definite size before saving, since the height and width of the saved picture follow
    // the window's client area.
    cycle->resize(520, 300);
    const QString caption = QStringLiteral("GAME.ZEB - Draw Number Cycle of number 42, draws 1 to 40");
    QCOMPARE(cycle->graphCaption(), caption);
    {
      // The two names answer the two saveGraph() calls in this order, and the ending of the name
      // decides between PNG and SVG.
      platform::FileDialogScript files{f.path(QStringLiteral("cycle.png")),
                                       f.path(QStringLiteral("cycle.svg"))};
      QVERIFY(cycle->saveGraph());
      QVERIFY(cycle->saveGraph());
    }
    const QSize client = cycle->client()->size();
    const ui::SavedGraphLayout layout = ui::savedGraphLayout(client, caption);
    // The graph without the strip at the top of the window. The saved picture puts the caption in
    // that place, so its height is the caption's plus this one.
    const int graphHeight = client.height() - ui::kCycleTopStrip;
    QVERIFY(layout.captionHeight > 0);
    // Both pictures are brought to the same format without transparency, so equal colours give
    // equal pixel values in the comparison below.
    const QImage png = QImage(f.path(QStringLiteral("cycle.png"))).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png.size(), QSize(client.width(), layout.captionHeight + graphHeight));

    // Below the caption, pixel for pixel what the window shows below its status line.
    QImage window(client, QImage::Format_RGB32);
    {
      QPainter painter(&window);
      // Paints with the window's own drawing function instead of grabbing the screen, which keeps
      // the buttons and the window system out of the comparison.
      ui::paintCycleGraph(painter, client, cycle->graph());
    }
    for (int y = 0; y < graphHeight; ++y)
      for (int x = 0; x < client.width(); ++x)
        QVERIFY2(png.pixel(x, layout.captionHeight + y) == window.pixel(x, ui::kCycleTopStrip + y),
                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The caption is written on the picture, and the window's pale strip beside the buttons is
    // not there (its grey comes up only at the edges of the caption's letters).
    int written = 0, pale = 0;
    for (int y = 0; y < layout.captionHeight; ++y)
      for (int x = 0; x < png.width(); ++x) {
        // Each comparison adds 1 when the pixel has exactly that colour, so the two sums count
        // pure white and pale grey pixels in the caption area.
        written += png.pixel(x, y) == qRgb(255, 255, 255);
        pale += png.pixel(x, y) == qRgb(0xd4, 0xd4, 0xd4);
      }
    QVERIFY(written > 50);
    // The limit grows with the width of the window: at 520 it is 142. A few grey pixels at the
    // edges of letters stay under it.
    QVERIFY2(pale < client.width() - 378, qPrintable(QString::number(pale)));
    const QByteArray svg = f.fileBytes(QStringLiteral("cycle.svg"));
    QVERIFY(svg.contains(caption.toLatin1()));
    // The caption must be in the SVG as text, not as shapes, and the strip's grey must not occur
    // anywhere in the file.
    QVERIFY(!svg.contains("#d4d4d4"));
  }

  void theGraphStaysInsideItsWindow() {
    // Long cycles, many bars and tiny windows: nothing is drawn outside the size given.
    ui::CycleGraph graph;
    graph.cycles.lastIndex = kMaxCycles - 1;
    // Fills the table to its last index with extremes side by side: every seventh cycle is 65535
    // long, the others run from 0 to 44. Index 44 gives 44 and index 45 gives 0, so empty bars are
    // covered too.
    for (unsigned i = 0; i < kMaxCycles; ++i)
      graph.cycles.length[i] = i % 7 == 0 ? 65535 : i % 45;
    graph.cycles.startsWithAppearance = true;
    graph.bar = QPixmap(4, 4);
    graph.bar.fill(Qt::blue);
    graph.marker = graph.bar;
    for (QSize size : {QSize(600, 300), QSize(30, 20), QSize(44, 63), QSize(200, 80), QSize(4000, 2000)}) {
      // The image is 20 pixels larger each way and the origin moved by 10, which leaves a magenta
      // frame of 10 pixels around the graph. For 30x20 the graph may use x 10 to 39 and y 10 to
      // 29; a changed pixel elsewhere was drawn outside.
      QImage image(size + QSize(20, 20), QImage::Format_RGB32);
      image.fill(Qt::magenta);
      QPainter painter(&image);
      painter.translate(10, 10);
      ui::paintCycleGraph(painter, size, graph);
      // The painter has to finish before the pixels are read back from its image.
      painter.end();
      for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
          if (!QRect(QPoint(10, 10), size).contains(x, y))
            QVERIFY2(
                image.pixelColor(x, y) == QColor(Qt::magenta),
                qPrintable(
                    QStringLiteral("%1x%2 at %3,%4").arg(size.width()).arg(size.height()).arg(x).arg(y)));
    }
  }

  void aLongGameAndSavedGraphs() {
    StatisticsFixture f;
    GameImage game = std::move(*GameImage::createNew().value);
    game.header().daysPlayed = 0x7f;
    game.header().sets[0] = SetRule{1, 6, 1, 49, 6, 6};
    // A game of 65535 draws, the most a 16-bit number can count, to take the statistics to their
    // upper end.
    for (unsigned k = 0; k < 65535; ++k) {
      uint8_t n[6] = {uint8_t(1 + k % 49), uint8_t(1 + (k * 7) % 49), 0, 0, 0, 0};
      for (unsigned p = 2; p < 6; ++p)
        n[p] = uint8_t(1 + (k * 13 + p * 11) % 49);
      // With 12 months of 28 days a year holds 336 draws, so no date repeats: the first draw is on
      // 1 January 1800 and the last, k = 65534, on 15 January 1995.
      game.appendDraw(1800 + k / 336, 1 + (k / 28) % 12, 1 + k % 28, n);
    }
    f.openGame(game);
    QCOMPARE(f.game().drawCount(), 65535u);
    ui::GeneralStatisticsDialog *general = f.general();
    ui::RangeSelectorDialog *selector = f.selector();
    // The range starts with at most 100 draws, so all 65535 have to be asked for before the graph
    // can fill up.
    selector->spin(311)->setValue(65535);
    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    // The studied number comes up more often than the table has room for, so the bar count stops
    // at exactly kMaxCycles.
    QCOMPARE(cycle->graph().cycles.barCount(), kMaxCycles);
    cycle->button(ui::cycle::ColdButton)->click();
    QVERIFY(cycle->graph().cycles.barCount() > 1);

    // Saved as PNG at the window's size, and as SVG by its name.
    cycle->resize(500, 260);
    platform::FileDialogScript files{f.path(QStringLiteral("cycle.png")),
                                     f.path(QStringLiteral("cycle.svg"))};
    QVERIFY(cycle->saveGraph());
    QVERIFY(cycle->saveGraph());
    QImage png(f.path(QStringLiteral("cycle.png")));
    // The expected size is taken from the layout for the client area and caption as they are now,
    // so it includes the caption's height.
    QCOMPARE(png.size(), ui::savedGraphLayout(cycle->client()->size(), cycle->graphCaption()).size);
    QVERIFY(f.fileBytes(QStringLiteral("cycle.svg")).contains("<svg"));
  }
};

// Supplies main() with an application object, which the widgets and pixmaps above need. The
// generated moc code is included after the class because the class is declared in this source file
// and not in a header.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
