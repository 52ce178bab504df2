#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Pause.h"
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

  void pausesCostNothingInTests() {
    PauseRecorder recorder;
    pause(1000);
    pause(2000);
    QCOMPARE(recorder.pauses, (QList<int>{1000, 2000}));
  }

  // A real pause keeps the event loop running (timers and painting go on); user input waits.
  void realPauseKeepsTheLoopRunning() {
    bool ran = false;
    QTimer::singleShot(0, this, [&] { ran = true; });
    pause(30);
    QVERIFY(ran);
  }

  void pointersAndScreen() {
    QCOMPARE(arrowPointer().shape(), Qt::ArrowCursor);
    QCOMPARE(waitPointer().shape(), Qt::WaitCursor);
    {
      WaitPointer wait;
      QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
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
    const char field[6] = {'A', 'B', '\0', 'X', 'Y', 'Z'};
    QCOMPARE(fromLatin1Field(field, 6), QString("AB"));
    const char full[3] = {'A', 'B', 'C'}; // no NUL: never read past the field
    QCOMPARE(fromLatin1Field(full, 3), QString("ABC"));
    QCOMPARE(toLatin1(QString::fromUtf8("é€")), std::string("\xE9?"));
    QCOMPARE(mnemonicText("C~alculate\tAlt+A"), QString("C&alculate\tAlt+A"));
    QCOMPARE(mnemonicText("Odd & Even"), QString("Odd && Even"));
  }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
