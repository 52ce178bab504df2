#include "platform/SpinButton.h"

#include "platform/Notifications.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zeblo::platform {

SpinButton::SpinButton(QWidget *parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setRange(0, 0);
  connect(this, &QSpinBox::valueChanged, this, [this] {
    if (!programSetting_)
      emit notification(notify::ValueChanged);
  });
}

void SpinButton::setCurrentValue(int value) {
  programSetting_ = true;
  setValue(value);
  programSetting_ = false;
  emit notification(notify::ValueChanged);
}

void SpinButton::setLimits(int low, int high) {
  programSetting_ = true;
  setRange(low, std::max(low, high));
  programSetting_ = false;
  emit notification(notify::ValueChanged);
}

void SpinButton::setArrowsOnly(bool arrowsOnly) { lineEdit()->setReadOnly(arrowsOnly); }

// The arrows always answer, also at a limit or on a locked spin, so the window hears of the
// press even when the value cannot move.
QAbstractSpinBox::StepEnabled SpinButton::stepEnabled() const {
  if (isReadOnly() || !isEnabled())
    return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

void SpinButton::stepBy(int steps) {
  spinning_ = true;
  emit notification(steps > 0 ? notify::UpArrow : notify::DownArrow);
  QSpinBox::stepBy(steps); // notifies ValueChanged when the value moves
}

void SpinButton::endSpin() {
  if (!spinning_)
    return;
  spinning_ = false;
  emit notification(notify::EndSpin);
}

void SpinButton::keyReleaseEvent(QKeyEvent *event) {
  QSpinBox::keyReleaseEvent(event);
  if (!event->isAutoRepeat())
    endSpin();
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event) {
  QSpinBox::mouseReleaseEvent(event);
  endSpin();
}

} // namespace zeblo::platform
