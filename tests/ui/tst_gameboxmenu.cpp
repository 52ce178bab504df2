// The GameBox menu bar as a user opens it: the tree of headings and items, and which items can be
// reached along their path with no game, a short game, a game with statistics and under the
// game-editing lock.
#include "support/GameBoxFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace zeblo;

namespace {

// The menu texts written as the resources write them ('~' for the mnemonic).
QString resourceText(const QAction *action) { return action->text().replace(u'&', u'~'); }

// One line per entry, indented by depth: "<id> <text>" or "-" for a separator.
void outline(const QWidget *menu, int depth, QStringList &lines) {
  // Two spaces per depth, so an entry three menus down, such as 3432 under Combinations, starts
  // with six spaces.
  const QString indent(2 * depth, u' ');
  for (const QAction *action : menu->actions()) {
    if (action->isSeparator()) {
      // A separator is reduced to a dash before its id or text is asked for, so the expected tree
      // pins its place and nothing else.
      lines << indent + u'-';
      continue;
    }
    // The text keeps its tab and shortcut, so a changed accelerator label breaks the comparison
    // just like a changed id or name.
    lines << indent + QString::number(platform::menuItemId(action)) + u' ' + resourceText(action);
    // Only an entry that opens a submenu recurses. Its children follow directly below it, which
    // gives the depth-first order of the expected list.
    if (const QMenu *submenu = action->menu())
      outline(submenu, depth + 1, lines);
  }
}

// The actions along a path of menu texts (without mnemonic marks and shortcut text); empty when
// the path does not exist.
QList<QAction *> actionsOnPath(const QMenuBar *bar, const QStringList &path) {
  QList<QAction *> found;
  // Held as a QWidget because the walk starts at the menu bar and goes on through QMenu objects;
  // both offer actions().
  const QWidget *menu = bar;
  for (const QString &step : path) {
    QAction *match = nullptr;
    // After a step that opens no submenu, menu is null and the empty list stands in, so a path
    // that goes on below a plain item finds nothing. The comparison drops the shortcut and the
    // mnemonic: "~General\tAlt+G" matches "General". There is no break, so of two entries with the
    // same text the last one wins.
    for (QAction *action : menu ? menu->actions() : QList<QAction *>{})
      if (!action->isSeparator() && resourceText(action).section(u'\t', 0, 0).remove(u'~') == step)
        match = action;
    // One missing step discards the part already found, so callers never mistake half a path for a
    // whole one.
    if (!match)
      return {};
    found << match;
    menu = match->menu();
  }
  return found;
}

// True when the user can reach and choose the item: it and every heading above it are enabled.
bool reachable(const QMenuBar *bar, const QStringList &path) {
  const QList<QAction *> actions = actionsOnPath(bar, path);
  // all_of is true for an empty list, so without this stop a misspelled path would count as
  // reachable. qFatal ends the test program instead of returning false, which a row expecting a
  // disabled item would accept.
  if (actions.isEmpty())
    qFatal("no menu item %s", qPrintable(path.join(" > ")));
  return std::all_of(actions.begin(), actions.end(), [](const QAction *a) { return a->isEnabled(); });
}

// One expectation of a data row: the menu texts from the bar down to the item, and the result
// reachable() must give for it.
struct PathState {
  QStringList path;
  bool enabled;
};
using PathStates = QList<PathState>;

} // namespace

// Lets QTest store the list in a QVariant for addColumn and QFETCH. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PathStates)

class GameBoxMenuTest : public QObject {
  Q_OBJECT
private slots:
  void statisticsSitUnderOptions();
  void everyHeadingHasItsOwnMnemonic();
  void itemsReachableAlongTheirPath_data();
  void itemsReachableAlongTheirPath();
};

void GameBoxMenuTest::statisticsSitUnderOptions() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  QStringList lines;
  outline(fixture.box().menuBar(), 0, lines);
  // Order, nesting, ids, mnemonics and shortcuts are all compared, so any edit to the menu needs
  // the same edit here.
  const QStringList expected{
      "1000 ~Files",
      "  1200 ~Open\tAlt+O",
      "  1100 Create ~New Game\tAlt+N",
      "  1104 Save~As\tAlt+A",
      "  -",
      "  1300 ~Import\tAlt+I",
      "  1310 Import ~CSV...",
      "  1400 ~Export\tAlt+E",
      "  -",
      "  262 E~xit\tF3",
      "2100 ~Edit",
      "  2200 ~Add a Draw\tAlt+Insert",
      "  2300 A~lter a Draw\tAlt+L",
      "  2400 ~Erase Last Draw\tAlt+Delete",
      "5064 O~ptions",
      "  3400 Game Statistics",
      "    3410 ~General\tAlt+G",
      "    2600 ~Total/Odd/Even Stats\tAlt+T",
      "    3430 C~ombinations",
      "      3432 ~Select\tAlt+S",
      "      3434 C~alculate\tAlt+A",
      "    -",
      "    3136 ~Range Selector\tAlt+R",
      "  5010 ~PlayBox",
      "  3449 Game ~Information",
      "    3450 ~View\tAlt+V",
      "    3451 ~Change",
      "  -",
      "  3453 Profile ~Management",
      "    3452 Default ~Windows\tCtrl+Home",
      "    3455 Closing Message",
      "9000 ~Help",
      "  9008 Help ~index\tCtrl+H",
      "  9004 ~General help",
      "  9006 ~Keys help",
      "  9002 ~Using help",
      "  -",
      "  9012 ~Product information",
  };
  QCOMPARE(lines, expected);
}

// The keyboard opens each heading of the menu bar by its own letter (F10, then the letter).
void GameBoxMenuTest::everyHeadingHasItsOwnMnemonic() {
  test::ProgramFixture fixture;
  QVERIFY(!fixture.start().has_value());
  QSet<QChar> letters;
  for (const QAction *heading : fixture.box().menuBar()->actions()) {
    const QString text = heading->text();
    // This reads the action's raw text, where the mnemonic mark is still '&' and not the '~' of
    // resourceText().
    const qsizetype mark = text.indexOf(u'&');
    // The second condition keeps at(mark + 1) inside the text when the mark is the last character.
    QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(text));
    // Lower case makes "F" and "f" clash. For "O&ptions" the letter is p, not the leading o.
    const QChar letter = text.at(mark + 1).toLower();
    QVERIFY2(!letters.contains(letter), qPrintable(text));
    letters.insert(letter);
  }
  // The letters are f, e, p and h. Duplicates have already failed above, so this also fixes the
  // number of headings at four.
  QCOMPARE(letters.size(), 4);
}

void GameBoxMenuTest::itemsReachableAlongTheirPath_data() {
  QTest::addColumn<int>("draws"); // 0: no game
  QTest::addColumn<bool>("locked");
  QTest::addColumn<PathStates>("states");
  // Steps are written as actionsOnPath() compares them, without '~' and shortcut: "Save~As\tAlt+A"
  // is "SaveAs".
  const QStringList general{"Options", "Game Statistics", "General"};
  const QStringList calculate{"Options", "Game Statistics", "Combinations", "Calculate"};
  const QStringList range{"Options", "Game Statistics", "Range Selector"};
  const QStringList playBox{"Options", "PlayBox"};
  const QStringList view{"Options", "Game Information", "View"};
  const QStringList change{"Options", "Game Information", "Change"};
  const QStringList defaults{"Options", "Profile Management", "Default Windows"};
  const QStringList closing{"Options", "Profile Management", "Closing Message"};
  const QStringList open{"Files", "Open"}, saveAs{"Files", "SaveAs"}, add{"Edit", "Add a Draw"};
  const QStringList help{"Help", "Help index"};
  QTest::newRow("no game") << 0 << false << PathStates{{general, false}, {calculate, false}, {playBox, false},
                                                       {view, false},    {defaults, true},   {closing, true},
                                                       {open, true},     {saveAs, false},    {add, false},
                                                       {help, true}};
  // Nine draws are one short of what the statistics need: General and Range Selector are still
  // closed, while PlayBox, View, Change and Add a Draw are already open.
  QTest::newRow("9 draws") << 9 << false
                           << PathStates{{general, false}, {range, false},   {playBox, true}, {view, true},
                                         {change, true},   {defaults, true}, {add, true}};
  // With the tenth draw the statistics items open too. Together with the row above, this pins the
  // limit exactly.
  QTest::newRow("10 draws") << 10 << false << PathStates{{general, true}, {calculate, true}, {range, true},
                                                         {playBox, true}, {change, true},    {defaults, true},
                                                         {closing, true}, {add, true}};
  // The lock closes Change, Default Windows, Open and Add a Draw. Statistics, PlayBox, View,
  // Closing Message and Export stay reachable although editing is locked.
  QTest::newRow("10 draws, editing locked")
      << 10 << true << PathStates{{general, true}, {calculate, true},          {playBox, true}, {view, true},
                                  {change, false}, {defaults, false},          {closing, true}, {open, false},
                                  {add, false},    {{"Files", "Export"}, true}};
}

void GameBoxMenuTest::itemsReachableAlongTheirPath() {
  QFETCH(int, draws);
  QFETCH(bool, locked);
  QFETCH(PathStates, states);
  test::ProgramFixture fixture;
  std::vector<std::string> arguments;
  // With 0 draws no file is written and the argument list stays empty, so the program starts
  // without a game.
  if (draws > 0)
    arguments.push_back(
        test::writeFile(fixture.path("G.ZEB"), test::gameBytes(unsigned(draws))).toStdString());
  QVERIFY(!fixture.start(arguments).has_value());
  // The lock is set after start(), so the game has been loaded by then and only the menu state is
  // affected.
  if (locked)
    fixture.program->lockGameEditing(true);
  // QVERIFY2 leaves the test at the first mismatch and names its path. A disabled heading and a
  // disabled item give the same false result.
  for (const PathState &state : states)
    QVERIFY2(reachable(fixture.box().menuBar(), state.path) == state.enabled,
             qPrintable(state.path.join(" > ")));
}

// The class with Q_OBJECT lives in this .cpp file, so its moc output must be included below it.
QTEST_MAIN(GameBoxMenuTest)
#include "tst_gameboxmenu.moc"
