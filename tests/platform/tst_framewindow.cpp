/*
 * Drives a FrameWindow through its menu, accelerators, messages, closing and painting, and checks
 * what reaches the handlers a subclass overrides. TestFrame notes the handler calls in public
 * fields, which the tests compare afterwards. The menu and the accelerator table share command
 * ids, and that id is what ties a key to the enabled state of its menu item. The tests that press
 * keys first show the frame and give its client the focus.
 */
#include "platform/FrameWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>

using namespace zeblo::platform;

namespace {

class TestFrame : public FrameWindow {
public:
  TestFrame() : FrameWindow(1) {}
  QList<int> commands;
  QList<QPair<int, int>> controls;
  QList<intptr_t> users;
  bool refuseClose = false;
  int closeRequests = 0;
  int paints = 0;

  void onCommand(int id) override { commands << id; }
  void onControl(int id, int code) override { controls << qMakePair(id, code); }
  // Refused requests are counted too. The result decides the outcome: true lets the window close,
  // false keeps it open.
  bool onClose() override {
    ++closeRequests;
    return !refuseClose;
  }
  void onPaint(QPainter &) override { ++paints; }
  // The sum lets a test see that both arguments arrived and that the result travels back through
  // send(): 7 + 35 gives 42.
  intptr_t onUser(int id, intptr_t param) override {
    users << param;
    return id + param;
  }
};

// Part of the GameBox menu: a submenu inside a submenu, a heading with an id, a separator.
std::vector<MenuItem> gameMenu() {
  // "~" marks the mnemonic, and the text after the tab is only shown, it binds no key. Item 3432
  // lies under 5064, 3400 and 3430, which gives the tests a deeply nested id.
  return {
      {1000,
       "~Files",
       {{1200, "~Open\tAlt+O"},
        MenuItem::disabledItem(1104, "Save~As\tAlt+A"),
        MenuItem::separator(),
        {262, "E~xit\tF3"}}},
      {5064,
       "Options",
       {{3400,
         "Game Statistics",
         {{3410, "~General\tAlt+G"},
          {3430, "C~ombinations", {{3432, "~Select\tAlt+S"}, {3434, "C~alculate\tAlt+A"}}}}}}},
      {9000, "~Help", {{9008, "Help ~index\tCtrl+H"}}},
  };
}

std::vector<Accelerator> gameAccelerators() {
  // The order matters because Alt+A stands here twice, for 1104 and then for 3434. 2200 and 3452
  // have no item in gameMenu().
  return {{QKeySequence("Alt+O"), 1200},    {QKeySequence("Alt+A"), 1104}, {QKeySequence("F3"), 262},
          {QKeySequence("Alt+A"), 3434},    {QKeySequence("Alt+S"), 3432}, {QKeySequence("Alt+Insert"), 2200},
          {QKeySequence("Ctrl+Home"), 3452}};
}

} // namespace

class TestFrameWindow : public QObject {
  Q_OBJECT
private slots:
  void menuTextsKeepMnemonicAndShortcutText() {
    TestFrame frame;
    frame.setMenu(gameMenu());
    QCOMPARE(findMenuItem(frame.menuBar(), 1200)->text(), QString("&Open\tAlt+O"));
    QCOMPARE(findMenuItem(frame.menuBar(), 3434)->text(), QString("C&alculate\tAlt+A"));
    // Headings are found by their id like plain items; without a "~" the text comes through
    // unchanged.
    QCOMPARE(findMenuItem(frame.menuBar(), 5064)->text(), QString("Options"));
    QVERIFY(findMenuItem(frame.menuBar(), 1104)->shortcut().isEmpty()); // keys come from the table
    QVERIFY(findMenuItem(frame.menuBar(), 9999) == nullptr);
  }

  void choosingAnItemSendsItsCommand() {
    TestFrame frame;
    frame.setMenu(gameMenu());
    // trigger() acts on the action directly, so neither the frame nor its menus have to be shown.
    findMenuItem(frame.menuBar(), 3432)->trigger();
    findMenuItem(frame.menuBar(), 262)->trigger();
    QCOMPARE(frame.commands, (QList<int>{3432, 262}));
  }

  void itemsAreEnabledByIdAlsoInSubmenus() {
    TestFrame frame;
    frame.setMenu(gameMenu());
    QVERIFY(!frame.isMenuItemEnabled(1104)); // starts disabled
    QVERIFY(frame.enableMenuItem(1104, true));
    QVERIFY(frame.isMenuItemEnabled(1104));
    QVERIFY(frame.enableMenuItem(3432, false)); // two submenus deep
    QVERIFY(!frame.isMenuItemEnabled(3432));
    QVERIFY(frame.isMenuItemEnabled(3434));
    QVERIFY(frame.enableMenuItem(3400, false)); // a heading disables what is under it
    // 3434 was not disabled itself. The answer takes in the headings above it, here 3400 by way of
    // 3430.
    QVERIFY(!frame.isMenuItemEnabled(3434));
    // The result tells whether the id was found, not the new state: disabling 3432 above returned
    // true.
    QVERIFY(!frame.enableMenuItem(4242, false));
  }

  void acceleratorsSendTheirCommands() {
    TestFrame frame;
    frame.setMenu(gameMenu());
    frame.setAccelerators(gameAccelerators());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.client()->setFocus();
    QTest::keyClick(frame.client(), Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(frame.client(), Qt::Key_F3);
    QTest::keyClick(frame.client(), Qt::Key_Insert, Qt::AltModifier);
    QTest::keyClick(frame.client(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(frame.client(), Qt::Key_Z, Qt::AltModifier); // in no table
    // 2200 and 3452 arrive although no menu item carries them, so an accelerator works without
    // one. Alt+Z adds nothing.
    QCOMPARE(frame.commands, (QList<int>{1200, 262, 2200, 3452}));
  }

  // Alt+A is listed for 1104 and after it for 3434: the first entry takes it; while its menu
  // item is disabled the key does nothing.
  void keyListedTwiceGoesToTheFirstEntry() {
    TestFrame frame;
    frame.setMenu(gameMenu());
    frame.setAccelerators(gameAccelerators());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.client()->setFocus();
    QTest::keyClick(frame.client(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(frame.commands, QList<int>{});
    frame.enableMenuItem(1104, true);
    QTest::keyClick(frame.client(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(frame.commands, QList<int>{1104});
  }

  void closeRequestMayBeRefused() {
    TestFrame frame;
    frame.show();
    frame.refuseClose = true;
    QVERIFY(!frame.close());
    QVERIFY(frame.isVisible());
    // send() hands back the answer of onClose() as a number: 0 for refused, 1 for closed.
    QCOMPARE(frame.send(WindowMessage::close()), intptr_t(0));
    QVERIFY(frame.isVisible());
    frame.refuseClose = false;
    QCOMPARE(frame.send(WindowMessage::close()), intptr_t(1));
    QVERIFY(!frame.isVisible());
    QCOMPARE(frame.closeRequests, 3); // the sent close asked once, not twice
  }

  void sendRunsAtOncePostRunsLater() {
    // On the heap, so that the frame can be deleted below while a message for it is still waiting.
    auto *frame = new TestFrame;
    frame->post(WindowMessage::command(262));
    QCOMPARE(frame->send(WindowMessage::user(7, 35)), intptr_t(42));
    frame->send(WindowMessage::control(311, 0x20d));
    // The command was posted before both sends and still has not run; it waits for
    // processEvents().
    QCOMPARE(frame->commands, QList<int>{});
    QCoreApplication::processEvents();
    QCOMPARE(frame->commands, QList<int>{262});
    QCOMPARE(frame->controls, (QList<QPair<int, int>>{{311, 0x20d}}));
    frame->post(WindowMessage::command(1));
    delete frame; // a message posted to a window that is gone is dropped
    // Nothing is compared after this: the check is that the run ends without reaching the deleted
    // frame.
    QCoreApplication::processEvents();
  }

  void clientPaintingGoesToOnPaint() {
    TestFrame frame;
    frame.resize(200, 150);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.client()->repaint();
    // A lower bound only, since showing the window may already have painted the client before
    // repaint() does so at once.
    QVERIFY(frame.paints > 0);
  }
};

QTEST_MAIN(TestFrameWindow)
#include "tst_framewindow.moc"
