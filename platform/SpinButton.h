// A numeric spin button. It notifies (signal notification) of up arrow, down arrow, value
// changed and end of spin, also when the program sets the value or the limits. A spin whose
// limits are one value is locked.
//
// While the user types, the spin takes any digits; the limits apply when the typed value is
// committed: by Tab or any other loss of focus, by Enter, by an arrow, or when the window reads
// the value. A number beyond a limit becomes that limit and is reported as a value change even
// when the value stays the same (with the correction beep, when the window asked for one); text
// that is no number gives the last value back.
#pragma once

#include <QSpinBox>
#include <optional>

namespace zeblo::platform {

class SpinButton : public QSpinBox {
  Q_OBJECT
public:
  explicit SpinButton(QWidget *parent = nullptr);

  // Notifies ValueChanged even when the value stays the same.
  void setCurrentValue(int value);
  // Commits what the user typed, then returns the value.
  int currentValue();
  // The value is clamped into the new limits; notifies ValueChanged.
  void setLimits(int low, int high);
  void lock(int value) { setLimits(value, value), setCurrentValue(value); }
  bool isLocked() const { return minimum() == maximum(); }
  // No typing, arrows only.
  void setArrowsOnly(bool arrowsOnly);
  // A typed value brought to a limit sounds this beep (none while frequency is 0).
  void setCorrectionBeep(int frequency, int milliseconds);
  // True while the spin reports a typed value it brought to a limit, so that a window correcting
  // the value further does not beep a second time.
  bool reportsCorrection() const { return reportingCorrection_; }

signals:
  void notification(int code);

protected:
  QValidator::State validate(QString &input, int &position) const override;
  void fixup(QString &input) const override;
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  enum class Commit { Nothing, Taken, Corrected, Reverted };
  Commit commitTyped();
  std::optional<qint64> typedNumber(const QString &text) const;
  void endSpin();

  bool programSetting_ = false;
  bool spinning_ = false;
  bool committing_ = false;
  bool reportingCorrection_ = false;
  int userReports_ = 0;
  int beepFrequency_ = 0;
  int beepMilliseconds_ = 0;
};

// Gives every spin button of the window the correction beep.
void setCorrectionBeep(QWidget *window, int frequency, int milliseconds);

} // namespace zeblo::platform
