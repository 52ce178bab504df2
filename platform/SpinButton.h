// A numeric spin button. It notifies (signal notification) of up arrow, down arrow, value
// changed and end of spin, also when the program sets the value or the limits. A spin whose
// limits are one value is locked. A typed value outside the limits is not taken: the spin keeps
// its last valid value.
#pragma once

#include <QSpinBox>

namespace zeblo::platform {

class SpinButton : public QSpinBox {
  Q_OBJECT
public:
  explicit SpinButton(QWidget *parent = nullptr);

  // Notifies ValueChanged even when the value stays the same.
  void setCurrentValue(int value);
  int currentValue() const { return value(); }
  // The value is clamped into the new limits; notifies ValueChanged.
  void setLimits(int low, int high);
  void lock(int value) { setLimits(value, value), setCurrentValue(value); }
  bool isLocked() const { return minimum() == maximum(); }
  // No typing, arrows only.
  void setArrowsOnly(bool arrowsOnly);

signals:
  void notification(int code);

protected:
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void endSpin();

  bool programSetting_ = false;
  bool spinning_ = false;
};

} // namespace zeblo::platform
