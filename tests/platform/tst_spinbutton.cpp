#include "platform/Notifications.h"
#include "platform/SpinButton.h"

#include <QLineEdit>
#include <QtTest>

using namespace zeblo::platform;

namespace {

QString name(int code) {
  switch (code) {
  case notify::UpArrow:
    return "up";
  case notify::DownArrow:
    return "down";
  case notify::ValueChanged:
    return "change";
  case notify::EndSpin:
    return "end";
  }
  return QString::number(code);
}

struct Recorder {
  explicit Recorder(SpinButton &spin) {
    QObject::connect(&spin, &SpinButton::notification, [this](int code) { seen << name(code); });
  }
  QStringList seen;
};

} // namespace

class TestSpinButton : public QObject {
  Q_OBJECT
private slots:
  void programSetsNotifyValueChanged() {
    SpinButton spin;
    Recorder recorder(spin);
    spin.setLimits(10, 50);
    spin.setCurrentValue(20);
    spin.setCurrentValue(20); // the same value is reported again
    spin.setLimits(10, 15);   // clamps the value to 15
    QCOMPARE(spin.currentValue(), 15);
    QCOMPARE(recorder.seen, (QStringList{"change", "change", "change", "change"}));
  }

  void arrowKeysNotifyArrowChangeAndEnd() {
    SpinButton spin;
    spin.setLimits(1, 5);
    spin.setCurrentValue(3);
    Recorder recorder(spin);
    spin.show();
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.currentValue(), 2);
    QCOMPARE(recorder.seen,
             (QStringList{"up", "change", "end", "down", "change", "end", "down", "change", "end"}));
  }

  // At a limit, or on a locked spin, the arrow is still reported but the value stays.
  void arrowsAtALimitAndOnALockedSpin() {
    SpinButton spin;
    spin.lock(7);
    QVERIFY(spin.isLocked());
    Recorder recorder(spin);
    spin.show();
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.currentValue(), 7);
    QCOMPARE(recorder.seen, (QStringList{"up", "end", "down", "end"}));
  }

  void lockedSpinRefusesOtherValues() {
    SpinButton spin;
    spin.setLimits(1, 100);
    spin.lock(42);
    spin.setCurrentValue(43);
    QCOMPARE(spin.currentValue(), 42);
    spin.show();
    spin.setFocus();
    spin.selectAll();
    QTest::keyClicks(&spin, "41");
    QTest::keyClick(&spin, Qt::Key_Return);
    QCOMPARE(spin.currentValue(), 42);
  }

  // A typed value outside the limits is not taken: the spin keeps its last valid value, also
  // after it loses the focus.
  void typedValueOutsideTheLimitsIsNotTaken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("below") << "5" << 20;
    QTest::newRow("above") << "99" << 20;
    QTest::newRow("not a number") << "x" << 20;
    QTest::newRow("inside") << "33" << 33;
  }
  void typedValueOutsideTheLimitsIsNotTaken() {
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QWidget window;
    auto *spin = new SpinButton(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    spin->setLimits(10, 50);
    spin->setCurrentValue(20);
    window.show();
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QCOMPARE(spin->currentValue(), expected);
    other->setFocus();
    QCOMPARE(spin->currentValue(), expected);
    QCOMPARE(spin->text(), QString::number(expected));
  }

  void typedValidValueNotifiesChange() {
    SpinButton spin;
    spin.setLimits(10, 50);
    spin.setCurrentValue(20);
    spin.show();
    Recorder recorder(spin);
    spin.selectAll();
    QTest::keyClicks(&spin, "45");
    QCOMPARE(spin.currentValue(), 45);
    QCOMPARE(recorder.seen, QStringList{"change"}); // "4" alone was below the limits
  }
};

QTEST_MAIN(TestSpinButton)
#include "tst_spinbutton.moc"
