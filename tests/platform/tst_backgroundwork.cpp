#include "platform/BackgroundWork.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

using namespace zeblo::platform;

class TestBackgroundWork : public QObject {
  Q_OBJECT

private slots:
  // The work runs on another thread; what it posts arrives on the window thread in order, all
  // of it before wait() returns, also when the work ended before the wait began; after wait()
  // its results may be read.
  void workRunsOffTheWindowThreadAndPostsInOrder() {
    BackgroundWork work;
    QThread *workThread = nullptr;
    QList<int> arrived;
    QList<bool> onWindowThread;
    int result = 0;
    std::atomic<bool> finished{false};
    work.start([&](const std::stop_token &) {
      workThread = QThread::currentThread();
      for (int k = 1; k <= 3; ++k)
        work.post([&, k] {
          arrived << k;
          onWindowThread << (QThread::currentThread() == qApp->thread());
        });
      result = 42;
      finished = true;
    });
    for (int k = 0; k < 10000 && !finished; ++k)
      QThread::msleep(1);
    QVERIFY(work.wait(InputWhileWaiting::Held));
    QVERIFY(workThread != qApp->thread());
    QCOMPARE(result, 42);
    QCOMPARE(arrived, (QList<int>{1, 2, 3}));
    QCOMPARE(onWindowThread, (QList<bool>{true, true, true}));
  }

  // While the work runs the window thread goes on with its timers; a wait with a limit returns
  // without the end; a stop asked reaches the work, which then ends.
  void waitingKeepsTheLoopRunningAndStopReachesTheWork() {
    BackgroundWork work;
    std::atomic<bool> stopSeen{false};
    work.start([&](const std::stop_token &stop) {
      while (!stop.stop_requested())
        QThread::msleep(1);
      stopSeen = true;
    });
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] {
      if (++ticks == 3)
        work.requestStop();
    });
    timer.start(1);
    QVERIFY(work.wait(InputWhileWaiting::Held, 10000));
    QVERIFY(ticks >= 3);
    QVERIFY(stopSeen);
  }

  void waitWithALimitReturnsBeforeTheEnd() {
    BackgroundWork work;
    work.start([&](const std::stop_token &stop) {
      while (!stop.stop_requested())
        QThread::msleep(1);
    });
    QVERIFY(!work.wait(InputWhileWaiting::Held, 5));
    work.requestStop();
    QVERIFY(work.wait(InputWhileWaiting::Held, 10000));
  }

  // deliver() goes on only once the window thread ran the call, so what the window does there
  // (a Cancel) is seen before the work's next step.
  void deliverWaitsForTheWindowThread() {
    BackgroundWork work;
    QList<int> steps;
    int stoppedAfter = -1;
    work.start([&](const std::stop_token &stop) {
      for (int k = 1; k <= 5; ++k) {
        if (stop.stop_requested()) {
          stoppedAfter = k - 1;
          return;
        }
        work.deliver(stop, [&, k] {
          steps << k;
          if (k == 2)
            work.requestStop();
        });
      }
    });
    QVERIFY(work.wait(InputWhileWaiting::Taken, 10000));
    QCOMPARE(steps, (QList<int>{1, 2}));
    QCOMPARE(stoppedAfter, 2);
  }

  // A work still running when its object goes is asked to stop and waited for, also while it
  // waits for a call the window thread will never run.
  void destructionStopsAndJoinsTheWork() {
    std::atomic<bool> ended{false};
    {
      BackgroundWork work;
      work.start([&](const std::stop_token &stop) {
        work.deliver(stop, [] {});
        ended = true;
      });
    }
    QVERIFY(ended);
  }
};

QTEST_MAIN(TestBackgroundWork)
#include "tst_backgroundwork.moc"
