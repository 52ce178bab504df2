/*
 * Shows the program window, waits until the windowing system has exposed it, then checks that its
 * title is ZEBLO.
 */
#include "shell/ui/ProgramWindow.h"

#include <QtTest>

class TestProgramWindow : public QObject {
  Q_OBJECT
private slots:
  void showsWithItsTitle() {
    zeblo::ui::ProgramWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("ZEBLO"));
  }
};

QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
