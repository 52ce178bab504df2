/*
 * Checks SpinButton by its value and by the exact order of the notifications it sends. A Recorder
 * turns the codes into words, so an expected sequence reads as "up", "change", "end". It sees only
 * what happens after it is created, so most tests set limits and start value first and record just
 * the reaction to keys. The table-driven test types a text, commits it in one of five ways, and
 * compares value, text, reports and beeps.
 */
#include "platform/Beep.h"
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
  // An unexpected code shows up as its number in the failure message instead of being lost.
  return QString::number(code);
}

struct Recorder {
  // The connection captures this, so a Recorder must stay at its address for as long as the spin
  // can still notify.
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
    // Four calls, four reports: setLimits reports too, and so does setting 20 twice, where
    // QSpinBox's own valueChanged would stay silent.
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
    // 3 goes up to 4, then down to 3 and 2.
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
    // No "change" between arrow and "end", because the value stayed 7.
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
    // 41 is within the limits of 1 to 100, so it is the lock alone that keeps 42.
    QTest::keyClicks(&spin, "41");
    QTest::keyClick(&spin, Qt::Key_Return);
    QCOMPARE(spin.currentValue(), 42);
  }

  // Any digits are taken while typing; the limits apply when the value is committed: by Tab, by
  // Enter, by an arrow (which steps on only from a value taken as typed), by the focus leaving,
  // or by reading the value. A number beyond a limit becomes the limit and is reported, with the
  // correction beep where one was asked for, also when the value stays; text that is no number
  // gives the last value back.
  void typedValueIsCommittedWithinTheLimits_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<bool>("beepAsked");
    QTest::addColumn<int>("committed");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<int>("beeps");
    const QStringList change{"change"};
    QTest::newRow("above, Tab") << 20 << "99"
                                << "tab" << true << 50 << change << 1;
    QTest::newRow("below, Tab") << 20 << "5"
                                << "tab" << true << 10 << change << 1;
    QTest::newRow("above, Enter") << 20 << "99"
                                  << "enter" << true << 50 << change << 1;
    QTest::newRow("below, focus leaving") << 20 << "5"
                                          << "leave" << true << 10 << change << 1;
    // No key or focus change commits this row; the call of currentValue() in the test does.
    QTest::newRow("above, read") << 20 << "123456"
                                 << "read" << true << 50 << change << 1;
    // 99 is corrected to 50 and reported. The arrow is then reported without a second "change", as
    // the corrected value is not stepped on.
    QTest::newRow("above, up arrow: no step")
        << 20 << "99"
        << "up" << true << 50 << QStringList{"change", "up", "end"} << 1;
    // 33 is committed first and reported, then the step to 34 gives the second "change".
    QTest::newRow("inside, up arrow steps on")
        << 20 << "33"
        << "up" << true << 34 << QStringList{"change", "up", "change", "end"} << 0;
    // The value was 50 and stays 50, yet the correction is reported and beeps.
    QTest::newRow("above the limit it is at") << 50 << "60"
                                              << "tab" << true << 50 << change << 1;
    QTest::newRow("no beep asked") << 20 << "99"
                                   << "tab" << false << 50 << change << 0;
    QTest::newRow("inside") << 20 << "33"
                            << "tab" << true << 33 << change << 0;
    QTest::newRow("not a number") << 20 << "x"
                                  << "tab" << true << 20 << QStringList{} << 0;
    QTest::newRow("emptied") << 20 << ""
                             << "tab" << true << 20 << QStringList{} << 0;
  }
  void typedValueIsCommittedWithinTheLimits() {
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(QString, commit);
    QFETCH(bool, beepAsked);
    QFETCH(int, committed);
    QFETCH(QStringList, reports);
    QFETCH(int, beeps);
    QWidget window;
    // A second top-level window, activated to take the focus away in the "leave" row.
    QWidget elsewhere;
    auto *spin = new SpinButton(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    // With tracking off, QSpinBox holds typed text back until it is committed; value() still gives
    // the start value after typing.
    spin->setKeyboardTracking(false);
    spin->setLimits(10, 50);
    spin->setCurrentValue(start);
    if (beepAsked)
      spin->setCorrectionBeep(885, 50);
    window.show();
    elsewhere.show();
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    // Selected text is replaced by what is typed, and a single Backspace empties the field.
    spin->selectAll();
    // Created after the set-up, so the reports of setLimits and setCurrentValue are not counted.
    Recorder recorder(*spin);
    BeepRecorder beep;
    if (typed.isEmpty())
      QTest::keyClick(spin, Qt::Key_Backspace);
    else
      QTest::keyClicks(spin, typed);
    if (typed.isEmpty() || typed.front().isDigit())
      QCOMPARE(spin->text(), typed); // every digit is taken while typing
    QCOMPARE(spin->value(), start);
    if (commit == "tab")
      QTest::keyClick(spin, Qt::Key_Tab);
    else if (commit == "enter")
      QTest::keyClick(spin, Qt::Key_Return);
    else if (commit == "up")
      QTest::keyClick(spin, Qt::Key_Up);
    else if (commit == "leave")
      QApplication::setActiveWindow(&elsewhere);
    // In the "read" row nothing is committed yet, so value() is not compared there.
    if (commit != "read")
      QCOMPARE(spin->value(), committed); // committed without being read
    QCOMPARE(spin->currentValue(), committed);
    QCOMPARE(spin->text(), QString::number(committed));
    QCOMPARE(recorder.seen, reports);
    // Builds a list of that many equal beeps; a count of 0 gives an empty list.
    QCOMPARE(beep.beeps, (QList<std::pair<int, int>>(beeps, {885, 50})));
  }

  void typedValidValueNotifiesChange() {
    SpinButton spin;
    spin.setLimits(10, 50);
    spin.setCurrentValue(20);
    spin.show();
    Recorder recorder(spin);
    spin.selectAll();
    QTest::keyClicks(&spin, "45");
    // Reading the value must not add a second report for the 45 already typed.
    QCOMPARE(spin.currentValue(), 45);
    QCOMPARE(recorder.seen, QStringList{"change"}); // "4" alone was below the limits
  }
};

// SpinButton is a widget and needs the QApplication created here.
QTEST_MAIN(TestSpinButton)
#include "tst_spinbutton.moc"
