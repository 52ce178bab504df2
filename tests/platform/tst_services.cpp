/*
 * Tests the small platform services: beeps, clock, held notices, pointers and Latin-1 text.
 * Several are replaced by an object on the stack (BeepRecorder, ClockOverride, NoticeClock) that
 * takes effect while it lives, so it must be created before the call it is to catch.
 */
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/HeldNotice.h"
#include "platform/Pointers.h"
#include "platform/Text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace zeblo::platform;

class TestServices : public QObject {
  Q_OBJECT
private slots:
  void beepsAreObservedInTests() {
    BeepRecorder recorder;
    beep(885, 50);
    beep(1000, 200);
    QCOMPARE(recorder.beeps, (QList<std::pair<int, int>>{{885, 50}, {1000, 200}}));
  }

  void clockIsInjectable() {
    {
      ClockOverride clock(QDate(1994, 3, 12), 123456u);
      QCOMPARE(today(), QDate(1994, 3, 12));
      QCOMPARE(milliseconds(), 123456u);
    }
    QCOMPARE(today(), QDate::currentDate());
  }

  // Under the test's clock a hold is recorded and lasts until the clock ends it; the text the
  // pointer brought last is shown then, and afterwards texts are shown at once again.
  void heldNoticeShowsTheLastKeptTextWhenItEnds() {
    NoticeClock clock;
    HeldNotice notice;
    QStringList shown;
    // False means that nothing is held and the callback was not kept; showing the text is then up
    // to the caller.
    QVERIFY(!notice.keepUntilReleased([&] { shown << "early"; }));
    notice.hold(1000);
    QVERIFY(notice.held());
    QVERIFY(notice.keepUntilReleased([&] { shown << "first"; }));
    QVERIFY(notice.keepUntilReleased([&] { shown << "second"; }));
    QVERIFY(shown.isEmpty());
    QCOMPARE(clock.holds, QList<int>{1000});
    clock.endHolds();
    QVERIFY(!notice.held());
    QCOMPARE(shown, QStringList{"second"});
    QVERIFY(!notice.keepUntilReleased([&] { shown << "late"; }));
    // "second" was used up by the first end and "late" was never kept, so another end shows
    // nothing.
    clock.endHolds();
    QCOMPARE(shown, QStringList{"second"});
  }

  // A real hold returns at once, the loop goes on meanwhile, and it ends by itself.
  void realHoldEndsByItselfWithoutStoppingTheLoop() {
    HeldNotice notice;
    bool timerRan = false, shown = false;
    QTimer::singleShot(0, this, [&] { timerRan = true; });
    notice.hold(30);
    QVERIFY(notice.held());
    // Still false because hold() returned without running the event loop.
    QVERIFY(!timerRan);
    QVERIFY(notice.keepUntilReleased([&] { shown = true; }));
    // This runs the event loop, so the queued timer and the end of the 30 ms hold can both fire.
    QTRY_VERIFY_WITH_TIMEOUT(shown, 5000);
    QVERIFY(timerRan);
    QVERIFY(!notice.held());
  }

  void pointersAndScreen() {
    QCOMPARE(arrowPointer().shape(), Qt::ArrowCursor);
    QCOMPARE(waitPointer().shape(), Qt::WaitCursor);
    {
      WaitPointer wait;
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Null again: the end of the block took the wait pointer back.
    QVERIFY(!QGuiApplication::overrideCursor());
    QWidget widget;
    setPointer(&widget, waitPointer());
    QCOMPARE(widget.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(screenSize(), QGuiApplication::primaryScreen()->size());
  }

  void latin1Texts() {
    QCOMPARE(fromLatin1(std::string("Gr\xFC\xDF"
                                    "e")),
             QString::fromUtf8("Grüße"));
    // A NUL ends the text early; the bytes after it are ignored.
    const char field[6] = {'A', 'B', '\0', 'X', 'Y', 'Z'};
    QCOMPARE(fromLatin1Field(field, 6), QString("AB"));
    const char full[3] = {'A', 'B', 'C'}; // no NUL: never read past the field
    QCOMPARE(fromLatin1Field(full, 3), QString("ABC"));
    // é is E9 in Latin-1; the euro sign has no place there and becomes "?".
    QCOMPARE(toLatin1(QString::fromUtf8("é€")), std::string("\xE9?"));
    // The tilde becomes Qt's "&" mark, so a literal "&" has to be doubled to stay visible.
    QCOMPARE(mnemonicText("C~alculate\tAlt+A"), QString("C&alculate\tAlt+A"));
    QCOMPARE(mnemonicText("Odd & Even"), QString("Odd && Even"));
  }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
