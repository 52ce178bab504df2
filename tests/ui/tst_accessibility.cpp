// What a screen reader reads of the windows, through Qt's accessibility interfaces: the names,
// descriptions and values of a few controls of each kind of window, the draw list's lines, the
// number cycle graph in words, the Tab order of a dialog and keys that work wherever the focus is.
#include "EditingFixture.h"
#include "platform/Control.h"
#include "playbox/ui/BucketWindow.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/PlayBoxCommands.h"
#include "playbox/ui/TicketBuilderWindow.h"
#include "shell/ui/DrawListView.h"
#include "statistics/ui/GeneralStatisticsDialog.h"
#include "statistics/ui/NumberCycleWindow.h"
#include "statistics/ui/RangeSelectorDialog.h"
#include "statistics/ui/SelectCombinationsDialog.h"
#include "statistics/ui/StatisticsCommands.h"

#include <QAccessible>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace zeblo;
using namespace zeblo::test;

namespace {

// The game-editing commands, the statistics and the PlayBox on one running program.
class ProgramWithWindows : public EditingFixture {
public:
  ProgramWithWindows() : stats(statistics), play(playBoxes) {}

  ui::StatisticsCommands *stats;
  ui::PlayBoxCommands *play;
};

struct Expected {
  int id;
  QString name;
  QString value;       // compared when not null
  QString description; // compared when not null
};

QAccessibleInterface *accessible(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

// Compares what each control exposes with the table; a missing control fails too.
void compareControls(const QWidget *window, const QList<Expected> &table) {
  for (const Expected &e : table) {
    QWidget *control = platform::findControl(window, e.id);
    QVERIFY2(control, qPrintable(QStringLiteral("no control %1").arg(e.id)));
    QAccessibleInterface *a = accessible(control);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), e.name);
    if (!e.value.isNull())
      QCOMPARE(a->text(QAccessible::Value), e.value);
    if (!e.description.isNull())
      QCOMPARE(a->text(QAccessible::Description), e.description);
  }
}

// The ids of the controls the focus visits from the first, pressing Tab, until it comes back.
QList<int> tabWalk(QWidget *window, QWidget *first) {
  first->setFocus(Qt::TabFocusReason);
  QList<int> ids;
  for (int step = 0; step < 40; ++step) {
    QWidget *focused = window->focusWidget();
    if (!focused || (step > 0 && focused == first))
      break;
    ids << platform::controlId(focused);
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  return ids;
}

ui::DrawListView *drawList(ui::GameBox &box) { return box.findChild<ui::DrawListView *>(); }

} // namespace

class TestAccessibility : public QObject {
  Q_OBJECT
private slots:
  void gameBoxButtonsReadAsTheirMenuItems() {
    ProgramWithWindows f;
    f.openGame(sixOf49(30));
    compareControls(&f.box(),
                    {
                        {402, "Open", {}, "Open a Game File - Terminates the Current File"},
                        {406, "Add a Draw", {}, "Append a Draw to the Current Game File"},
                        {412, "Total/Odd/Even Stats", {}, "Total, Odd and Even Number Statistics"},
                        {416, "PlayBox", {}, "Open The PlayBox - Create Tickets and Check for Winners"},
                        {426, "Exit", {}, "Terminate ZEBLO"},
                        {428, "Help", {}, "Help for The GameBox Quick Push Buttons"},
                    });
    // Every button is reached with Tab from the draw list.
    f.box().show();
    const QList<int> walk = tabWalk(&f.box(), f.box().client());
    for (int id : {402, 404, 406, 408, 410, 412, 414, 416, 418, 420, 424, 426, 428})
      QVERIFY2(walk.contains(id), qPrintable(QString::number(id)));
  }

  void theDrawListReadsItsLinesOnScreen() {
    ProgramWithWindows f;
    f.openGame(sixOf49(200));
    ui::GameBox &box = f.box();
    box.show();
    QTest::qWait(0);
    ui::DrawListView *view = drawList(box);
    QVERIFY(view);
    QAccessibleInterface *list = accessible(view);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Draws"));
    // Only the lines on screen, the first line at the top.
    const int shown = view->visibleLines();
    QVERIFY(shown > 2 && shown < 200);
    QCOMPARE(list->childCount(), shown);
    box.client()->setFocus();
    for (int page = 0; page < 200 / shown + 1; ++page) {
      QTest::keyClick(box.client(), Qt::Key_PageUp);
      QTest::qWait(0);
    }
    QAccessibleInterface *first = list->child(0);
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("1)Jan. 1,1994 1 42 43 44 45 46 *"));
    QCOMPARE(list->indexOfChild(first), 0);
    QCOMPARE(first->parent(), list);
    QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("3)Jan. 3,1994 3 42 43 44 45 46 *"));
    QVERIFY(!first->rect().isEmpty());
    QVERIFY(!list->child(shown));

    // Scrolling moves the lines read; the one scrolled away is no child any more.
    QTest::keyClick(box.client(), Qt::Key_Down);
    QTest::qWait(0);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("2)Jan. 2,1994 2 42 43 44 45 46 *"));
    QCOMPARE(list->indexOfChild(first), -1);
    QVERIFY(first->state().invisible);
    QVERIFY(list->child(0)->state().focused);

    // No game (Open closes it before asking for a file): nothing to read.
    platform::FileDialogScript cancel{std::nullopt};
    test::pressCommand(box, "open");
    QCOMPARE(list->childCount(), 0);
  }

  // The GameBox's scroll bars and banner, and the draw dialog's date controls in every mode.
  void gameBoxFrameAndDrawDialogDateRead() {
    ProgramWithWindows f;
    f.openGame(sixOf49(30));
    compareControls(&f.box(), {
                                  {501, "Draw list lines", {}, {}},
                                  {0x8009, "Draw list columns", {}, {}},
                                  {387, "ZEBLO, the numbers game database", {}, {}},
                              });
    for (int mode : {command::AddDraw, command::AlterDraw, command::EraseDraw}) {
      QList<Expected> date{{124, "Draw#", {}, {}}, {129, "Weekday", {}, {}}, {121, "Month", {}, {}},
                           {356, "Month", {}, {}}, {122, "Day", {}, {}},     {123, "Year", {}, {}}};
      f.runModal(mode, {[&](platform::TemplateDialog &d) {
                   compareControls(&d, date);
                   d.button(131)->click();
                 }});
    }
  }

  void rangeSelectorControlsReadWithTheirLabels() {
    ProgramWithWindows f;
    f.openGame(sixOf49(120));
    test::pressCommand(f.box(), "rangeSelector");
    ui::RangeSelectorDialog *selector = ui::rangeSelectorOf(*f.host);
    QVERIFY(selector);
    compareControls(selector, {
                                  {311, "Total Draws to Use", "100", {}},
                                  {312, "Tracking", "25", {}},
                                  {313, "Start", "21", {}},
                                  {161, "Start month", "January", {}},
                                  {162, "Start day", "21", {}},
                                  {314, "End", "120", {}},
                                  {164, "End month", "May", {}},
                                  {166, "End year", "1994", {}},
                                  {319, "Quit", {}, {}},
                              });
  }

  void aTabWalkThroughTheRangeSelectorFollowsTheTemplate() {
    ProgramWithWindows f;
    f.openGame(sixOf49(120));
    test::pressCommand(f.box(), "rangeSelector");
    ui::RangeSelectorDialog *selector = ui::rangeSelectorOf(*f.host);
    QCOMPARE(tabWalk(selector, selector->spin(311)),
             (QList<int>{311, 312, 313, 161, 162, 163, 314, 164, 165, 166, 319, 322}));
  }

  void statisticsWindowsReadTheirGroupsAndGraph() {
    ProgramWithWindows f;
    f.openGame(sixOf49(120));
    test::pressCommand(f.box(), "generalStatistics");
    ui::GeneralStatisticsDialog *general = f.stats->generalStatistics();
    QVERIFY(general);
    // Labels the template writes more than once are told apart by their group boxes.
    compareControls(general, {
                                 {ui::general::Set, "Set Number", "1", {}},
                                 {ui::general::DrawBoxNumber, "Draw Box Number", {}, {}},
                                 {ui::general::HotRank, "Hot Box Rank", {}, {}},
                                 {ui::general::ColdRank, "Ice Box Rank", {}, {}},
                                 {204, "Avg", {}, {}},
                                 {213, "Range Selector", {}, {}},
                             });
    // The buttons the window adds are reached where their placeholders stand, before Quit.
    QCOMPARE(tabWalk(general, general->spin(ui::general::Set)),
             (QList<int>{326, 194, 209, 208, 215, 207, 214, 204, 205, 206, 230, 213, 192, 191, 193}));

    general->button(ui::general::CycleButton)->click();
    ui::NumberCycleWindow *cycle = f.stats->cycleWindow();
    QVERIFY(cycle);
    compareControls(cycle,
                    {
                        {452, "Next Higher", {}, "Step to Next Higher Draw Number - or Wrap to the First"},
                        {474, "Range Selector", {}, "Select the Range of Draws to be used for the Cycles"},
                        {462, "Help Number Cycles", {}, "Get Help for the Number Cycle Window"},
                    });
    // The number button reads as the number (or rank) it shows, and says what it does.
    general->spin(ui::general::DrawBoxNumber)->setValue(7);
    compareControls(cycle, {{450, "Number 7", {}, "Drawn Number - Click to put into Bucket"}});
    QAccessibleInterface *graph = accessible(cycle->client());
    QCOMPARE(graph->text(QAccessible::Name), QStringLiteral("Draw Number Cycle"));
    const int number = general->spin(ui::general::DrawBoxNumber)->currentValue();
    QVERIFY2(graph->text(QAccessible::Description)
                 .startsWith(QStringLiteral("Draw Number Cycle of number %1, draws 21 to 120: ").arg(number)),
             qPrintable(graph->text(QAccessible::Description)));

    // Another graph: the description and the buttons' texts follow.
    cycle->button(ui::cycle::HotButton)->click();
    const int rank = general->spin(ui::general::HotRank)->currentValue();
    QVERIFY(graph->text(QAccessible::Description)
                .startsWith(QStringLiteral("Hot Ranking Cycle of hot rank %1, draws 21 to 119: ").arg(rank)));
    QCOMPARE(accessible(cycle->button(452))->text(QAccessible::Description),
             QStringLiteral("Step to Next Higher Hot Rank Number - or Wrap to the First"));
    compareControls(cycle, {{450,
                             QStringLiteral("Hot rank %1").arg(rank),
                             {},
                             "Hot Rank - Click to put Draw Number into Bucket"}});
  }

  // The size of a combination is a choice of one (radio buttons, not check boxes), and each
  // number reads as which it is.
  void theSelectDialogReadsItsChoiceAndEachNumber() {
    ProgramWithWindows f;
    f.openGame(sixOf49(30));
    test::pressCommand(f.box(), "selectCombinations");
    ui::SelectCombinationsDialog *select = f.stats->selectCombinations();
    QVERIFY(select);
    compareControls(select, {
                                {174, "First number", "1", {}},
                                {132, "Second number", "2", {}},
                                {133, "Third number", "3", {}},
                                {137, "2", {}, {}},
                                {138, "3", {}, {}},
                            });
    for (int id : {137, 138}) {
      QAccessibleInterface *choice = accessible(select->control(id));
      QCOMPARE(choice->role(), QAccessible::RadioButton);
    }
    QVERIFY(accessible(select->control(137))->state().checked);
    // Still one choice at a time.
    select->button(138)->click();
    QVERIFY(!select->button(137)->isChecked());
    QVERIFY(accessible(select->control(138))->state().checked);
  }

  void playBoxButtonsAndToolWindowsRead() {
    ProgramWithWindows f;
    f.openGame(sixOf49(30));
    test::pressCommand(f.box(), "playBox");
    ui::PlayBox *play = f.play->playBox();
    QVERIFY(play);
    compareControls(play, {
                              {338, "Open", {}, "Open an Existing Ticket File"},
                              {251, "Ticket Builder", {}, "Build the Tickets to be Played"},
                              {289, "Winners Circle", {}, "The Winners Circle - Check Your Tickets"},
                              {377, "Paste to Comment", {}, "Paste Clipboard into the Comment Field"},
                              {340, "Exit", {}, "Close the PlayBox - Return to the Game Window"},
                              {385, "Help", {}, "Quick Push Button Help for the PlayBox"},
                          });
    QCOMPARE(accessible(play->findChild<QPlainTextEdit *>(QStringLiteral("id102")))->text(QAccessible::Name),
             QStringLiteral("Comment"));
    // The ticket list reads as a list named "Tickets", its lines as its items.
    QAccessibleInterface *list = accessible(play->findChild<QListView *>(QStringLiteral("id104")));
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Tickets"));
    QCOMPARE(list->role(), QAccessible::List);

    test::chooseMenuItem(*play, ui::playbox::TicketBuilder);
    ui::TicketBuilderWindow *builder = play->ticketBuilder();
    QVERIFY(builder);
    compareControls(builder,
                    {
                        {252, "Execute", {}, "Randomly Generate Selected Number of Tickets from Bucket"},
                        {249, "Quit", {}, "Close Ticket Selector"},
                        {233, "Total Tickets", "20", {}},
                    });
    // The Execute button's description follows the method.
    platform::findControl<QRadioButton>(builder, 333)->click();
    QCOMPARE(accessible(builder->imageButton(252))->text(QAccessible::Description),
             QStringLiteral("Open Manual Ticket Selector"));
  }

  void keysWorkWithTheFocusAnywhereInTheWindow() {
    ProgramWithWindows f;
    f.openGame(sixOf49(30));
    // The PlayBox's Alt+B from its comment field, the GameBox's Alt+R from a quick push button.
    test::pressCommand(f.box(), "playBox");
    ui::PlayBox *play = f.play->playBox();
    QWidget *comment = platform::findControl(play, 102);
    comment->setFocus();
    QTest::keyClick(comment, Qt::Key_B, Qt::AltModifier);
    QVERIFY(play->bucketWindow() && play->bucketWindow()->isVisible());
    // Tab leaves the comment field for the ticket list.
    QTest::keyClick(comment, Qt::Key_Tab);
    QCOMPARE(platform::controlId(play->focusWidget()), 104);

    QWidget *button = platform::findControl(&f.box(), 410);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_R, Qt::AltModifier);
    QVERIFY(ui::rangeSelectorOf(*f.host));
  }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
