// Values typed into the spin buttons of every window: all digits are taken while typing, and the
// value committed (by Tab, Enter, an arrow, the focus leaving the window or a command that reads
// it) is corrected to the nearest limit, with the correction beep in the statistics dialogs.
#include "PlayBoxFixture.h"
#include "statistics/ui/CalculateCombinationsDialog.h"
#include "statistics/ui/GeneralStatisticsDialog.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/SelectCombinationsDialog.h"
#include "statistics/ui/StatisticsCommands.h"
#include "statistics/ui/TotalOddEvenDialog.h"

#include <QLineEdit>

using namespace zeblo;
using namespace zeblo::test;

namespace {

// The table further down relies on this count: the rows that type 450, 500 or 999 as a draw expect
// 418 back. The tickets typed below are also chosen to match draws 418 and 417, so a change here
// means new numbers there too.
constexpr unsigned kDraws = 418;

// A game of 418 draws of three numbers of 1..49 with the statistics windows and the PlayBox.
class Windows {
public:
  Windows() : stats(p.f.statistics) { p.open(gameOf({SetRule{1, 3, 1, 49, 3, 3}}, kDraws)); }

  // Opens the window through its menu command, then fetches it by the same number. The default
  // branch serves 3136, the range selector; a new command without its own case would be given that
  // window instead.
  platform::TemplateDialog *statsDialog(int command) {
    p.f.box().onCommand(command);
    switch (command) {
    case 2600:
      return stats->totalOddEven();
    case 3410:
      return stats->generalStatistics();
    case 3432:
      return stats->selectCombinations();
    case 3434:
      return stats->calculateDialog();
    default:
      return ui::rangeSelectorOf(*p.f.host);
    }
  }
  // The start value moves the spin away from the expected result. With 7 set first, a typed 0 that
  // ends as 1 proves a correction, which a spin already at 1 would not.
  platform::SpinButton *statsSpin(int command, int id, std::optional<int> start = {}) {
    platform::SpinButton *spin = statsDialog(command)->spin(id);
    if (start)
      spin->setValue(*start);
    return spin;
  }
  // Each call sends the open command again, so a row that calls this several times relies on the
  // window keeping the values set in between.
  ui::WinnersCircleWindow &winnersCircle() {
    p.play().onCommand(3346);
    return *p.play().winnersCircle();
  }
  // Two tickets against draw 418 (1, 4, 8): three hits and two; the Winners Box shows both.
  platform::SpinButton *winnersBoxItem(int start) {
    p.type({1, 4, 8});
    p.type({1, 4, 9});
    press(p.play().ticketSelector(), 801);
    ui::WinnersCircleWindow &w = winnersCircle();
    // Set before the button press, which works with this minimum. At 2 both tickets stay in the
    // results, so a typed 99 ends at item 2; at 3 only the first ticket would qualify.
    w.minHitsSpin()->setCurrentValue(2);
    press(&w, 281);
    auto *box = qobject_cast<platform::TemplateDialog *>(p.play().winnersBox());
    box->spin(286)->setValue(start);
    return box->spin(286);
  }
  platform::SpinButton *totalTickets() {
    // Random tickets are refused when the Bucket is empty, so the cage is filled before the row
    // that executes the builder.
    fillBucketCage(p.f.bucket(), p.f.game().gameImage.view(), 0);
    return p.builder().totalSpin();
  }
  int winnersBoxTicket() {
    // toInt gives 0 for text that is no number, so an empty control fails against the expected
    // ticket 1 or 2.
    return qobject_cast<platform::TemplateDialog *>(p.play().winnersBox())->controlText(295).toInt();
  }

  // Must stay declared above stats: members are initialised in this order, and stats is read out
  // of p.
  PlayBoxFixture p;
  ui::StatisticsCommands *stats;
};

// How the typed value is committed.
enum class Commit { Tab, Enter, Up, Down, LeaveWindow, Execute, CheckTickets };

// One row of the test. The table fills the fields by position, so their order matters; a row may
// leave out the last two, and effectExpected counts only when effect is set.
struct Case {
  const char *name;
  std::function<platform::SpinButton *(Windows &)> open;
  QString typed;
  Commit commit;
  int committed;
  bool beep;
  // What the committed value did in its window, and what it should be.
  std::function<int(Windows &)> effect = {};
  int effectExpected = 0;
};

DrawRange range(Windows &w) { return w.stats->drawRange().range(); }

const std::vector<Case> &cases() {
  using namespace ui;
  // Built once and kept, so references to rows stay valid. The lambdas capture nothing and work on
  // the Windows handed to them, so rows share no state. The lower limit can depend on another
  // field: 5 typed as Total Draws to Use becomes 25, not the 10 that End and Tracking stop at.
  static const std::vector<Case> table = {
      {"End above the draws", [](Windows &w) { return w.statsSpin(3136, rangesel::EndDraw); }, "450",
       Commit::Tab, 418, true, [](Windows &w) { return int(range(w).endDraw); }, 418},
      {"End below 10, the range starts at draw 1",
       [](Windows &w) { return w.statsSpin(3136, rangesel::EndDraw); }, "5", Commit::Enter, 10, true,
       [](Windows &w) { return int(range(w).drawsToUse); }, 10},
      {"End by an arrow", [](Windows &w) { return w.statsSpin(3136, rangesel::EndDraw); }, "450", Commit::Up,
       418, true},
      {"Tracking above the draws raises the draws to use",
       [](Windows &w) { return w.statsSpin(3136, rangesel::Tracking); }, "500", Commit::Tab, 418, true,
       [](Windows &w) { return int(range(w).drawsToUse); }, 418},
      {"Tracking below 10", [](Windows &w) { return w.statsSpin(3136, rangesel::Tracking); }, "5",
       Commit::LeaveWindow, 10, true, [](Windows &w) { return int(range(w).tracking); }, 10},
      {"Total Draws to Use above End", [](Windows &w) { return w.statsSpin(3136, rangesel::DrawsToUse); },
       "500", Commit::Tab, 418, true, [](Windows &w) { return int(range(w).drawsToUse); }, 418},
      {"Total Draws to Use below Tracking",
       [](Windows &w) { return w.statsSpin(3136, rangesel::DrawsToUse); }, "5", Commit::Tab, 25, true,
       [](Windows &w) { return int(range(w).drawsToUse); }, 25},
      {"Draw# above the draws", [](Windows &w) { return w.statsSpin(2600, drawdlg::DrawNumber); }, "999",
       Commit::Tab, 418, true},
      {"Draw# 0", [](Windows &w) { return w.statsSpin(2600, drawdlg::DrawNumber); }, "0", Commit::Down, 1,
       true},
      {"Draw Box number above the set", [](Windows &w) { return w.statsSpin(3410, general::DrawBoxNumber); },
       "99", Commit::Tab, 49, true, [](Windows &w) { return int(w.stats->study().values().number); }, 49},
      {"Draw Box number below the set",
       [](Windows &w) { return w.statsSpin(3410, general::DrawBoxNumber, 7); }, "0", Commit::Enter, 1, true,
       [](Windows &w) { return int(w.stats->study().values().number); }, 1},
      {"Hot Box Rank above the ranks", [](Windows &w) { return w.statsSpin(3410, general::HotRank); }, "60",
       Commit::Tab, 49, true},
      {"Ice Box Rank 0", [](Windows &w) { return w.statsSpin(3410, general::ColdRank, 5); }, "0", Commit::Tab,
       1, true},
      {"Combination number above the set", [](Windows &w) { return w.statsSpin(3432, selectdlg::First); },
       "60", Commit::Tab, 49, true, [](Windows &w) { return int(w.stats->selected.number[0]); }, 49},
      {"Combination number below the set", [](Windows &w) { return w.statsSpin(3432, selectdlg::Second, 5); },
       "0", Commit::Tab, 1, true, [](Windows &w) { return int(w.stats->selected.number[1]); }, 1},
      {"Minimum hits of the calculation", [](Windows &w) { return w.statsSpin(3434, calcdlg::Hits); }, "12",
       Commit::Tab, 9, true},
      {"Total Tickets, then Execute", [](Windows &w) { return w.totalTickets(); }, "2000", Commit::Execute,
       1500, false, [](Windows &w) { return int(w.p.play().tickets().ticketCount()); }, 1500},
      {"Total Tickets 0", [](Windows &w) { return w.totalTickets(); }, "0", Commit::Tab, 1, false},
      {"Winners Box item above the results", [](Windows &w) { return w.winnersBoxItem(1); }, "99",
       Commit::Tab, 2, false, [](Windows &w) { return w.winnersBoxTicket(); }, 2},
      {"Winners Box item 0", [](Windows &w) { return w.winnersBoxItem(2); }, "0", Commit::Up, 1, false,
       [](Windows &w) { return w.winnersBoxTicket(); }, 1},
      {"Winners Circle End Draw above the draws",
       [](Windows &w) {
         w.winnersCircle().startSpin()->setCurrentValue(400);
         return w.winnersCircle().endSpin();
       },
       "999", Commit::Tab, 418, false},
      {"Winners Circle Start Draw above End Draw, then Check Tickets",
       [](Windows &w) {
         w.p.type({3, 7, 10}); // draw 417
         press(w.p.play().ticketSelector(), 801);
         // With End at 417, one below the last draw, the typed 500 must come down to 417. A result
         // of 418 would show that Start was held to the number of draws and not to End.
         w.winnersCircle().startSpin()->setCurrentValue(400);
         w.winnersCircle().endSpin()->setCurrentValue(417);
         return w.winnersCircle().startSpin();
       },
       "500", Commit::CheckTickets, 417, false,
       [](Windows &w) { return int(w.p.play().winners().startDraw); }, 417},
  };
  return table;
}

// The keys go to the spin itself. The last two ways send a command straight to the window, so no
// focus change helps and the command has to take over the typed text before it reads the value.
void commit(Windows &w, platform::SpinButton *spin, Commit how) {
  switch (how) {
  case Commit::Tab:
    QTest::keyClick(spin, Qt::Key_Tab);
    break;
  case Commit::Enter:
    QTest::keyClick(spin, Qt::Key_Return);
    break;
  case Commit::Up:
    QTest::keyClick(spin, Qt::Key_Up);
    break;
  case Commit::Down:
    QTest::keyClick(spin, Qt::Key_Down);
    break;
  case Commit::LeaveWindow:
    // Activating the main window takes the focus from the spin, which works only because the test
    // made the spin's window active beforehand.
    QApplication::setActiveWindow(&w.p.f.box());
    break;
  case Commit::Execute: // Ctrl+X: the focus stays in the spin
    w.p.play().ticketBuilder()->onCommand(3356);
    break;
  case Commit::CheckTickets:
    w.p.play().winnersCircle()->onCommand(5032);
    break;
  }
}

} // namespace

class TestTypedSpinValues : public QObject {
  Q_OBJECT
private slots:
  void typedValueIsCorrectedWhenCommitted_data() {
    // The column carries just the row index, so Case needs no registration as a meta type.
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < cases().size(); ++i)
      QTest::newRow(cases()[i].name) << int(i);
  }
  void typedValueIsCorrectedWhenCommitted() {
    QFETCH(int, row);
    const Case &c = cases()[size_t(row)];
    // A new set of windows for each row, so no value or ticket carries over from the row before.
    Windows w;
    platform::SpinButton *spin = c.open(w);
    QVERIFY(spin);
    QWidget *window = spin->window();
    // A widget has the focus only while its window is active, so showing and activating come
    // before setFocus.
    window->show();
    QApplication::setActiveWindow(window);
    spin->setFocus();
    QVERIFY(spin->hasFocus());
    // The typed digits must replace the old value: a 0 added to a 7 would read 70 or 07.
    spin->selectAll();
    // Drops beeps from opening and preparing the window, so that only those caused by typing and
    // committing are counted.
    w.p.f.beeps.beeps.clear();
    QTest::keyClicks(spin, c.typed);
    QCOMPARE(spin->text(), c.typed); // every digit is taken while typing
    QVERIFY(w.p.f.beeps.beeps.isEmpty());

    commit(w, spin, c.commit);
    QCOMPARE(spin->value(), c.committed);
    // Checked besides the value, since a spin could hold the corrected number and still show the
    // typed one.
    QCOMPARE(spin->text(), QString::number(c.committed));
    using Beeps = QList<std::pair<int, int>>;
    // Comparing the whole list catches a missing beep, a second one and a wrong tone alike. The
    // outer parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(w.p.f.beeps.beeps, (c.beep ? Beeps{{885, 50}} : Beeps{}));
    if (c.effect)
      QCOMPARE(c.effect(w), c.effectExpected);
  }
};

QTEST_MAIN(TestTypedSpinValues)
#include "tst_typedspinvalues.moc"
