#include "platform/SpinButton.h"

#include "platform/Beep.h"
#include "platform/Notifications.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace zeblo::platform {

namespace {
// More digits than any limit has; longer text is refused as it is typed.
constexpr qsizetype kMaxTypedLength = 10;
} // namespace

SpinButton::SpinButton(QWidget *parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setRange(0, 0);
  connect(this, &QSpinBox::valueChanged, this, [this] {
    if (programSetting_)
      return;
    ++userReports_;
    emit notification(notify::ValueChanged);
  });
}

void SpinButton::setCurrentValue(int value) {
  programSetting_ = true;
  setValue(value);
  programSetting_ = false;
  emit notification(notify::ValueChanged);
}

int SpinButton::currentValue() {
  commitTyped();
  return value();
}

void SpinButton::setLimits(int low, int high) {
  programSetting_ = true;
  setRange(low, std::max(low, high));
  programSetting_ = false;
  emit notification(notify::ValueChanged);
}

void SpinButton::setArrowsOnly(bool arrowsOnly) { lineEdit()->setReadOnly(arrowsOnly); }

void SpinButton::setCorrectionBeep(int frequency, int milliseconds) {
  beepFrequency_ = frequency;
  beepMilliseconds_ = milliseconds;
}

std::optional<qint64> SpinButton::typedNumber(const QString &text) const {
  const bool negative = text.startsWith(QLatin1Char('-')) && minimum() < 0;
  const QStringView digits = QStringView(text).mid(negative ? 1 : 0);
  if (digits.isEmpty() || digits.size() > kMaxTypedLength ||
      !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  const qint64 magnitude = digits.toLongLong();
  return negative ? -magnitude : magnitude;
}

// Any digits are taken while typing; only a number within the limits is a value yet.
QValidator::State SpinButton::validate(QString &input, int &) const {
  if (input.isEmpty() || (input == QLatin1String("-") && minimum() < 0))
    return QValidator::Intermediate;
  const std::optional<qint64> number = typedNumber(input);
  if (!number)
    return QValidator::Invalid;
  return *number >= minimum() && *number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// Wherever Qt itself settles typed text, a number beyond a limit becomes that limit.
void SpinButton::fixup(QString &input) const {
  if (const std::optional<qint64> number = typedNumber(input))
    input = textFromValue(int(std::clamp<qint64>(*number, minimum(), maximum())));
}

SpinButton::Commit SpinButton::commitTyped() {
  const QString typed = lineEdit()->text();
  if (committing_ || typed == textFromValue(value()))
    return Commit::Nothing;
  committing_ = true;
  const std::optional<qint64> number = typedNumber(typed);
  Commit done = Commit::Reverted;
  const int reportsBefore = userReports_;
  if (!number) {
    setValue(value()); // shows the last value again
  } else {
    const int limited = int(std::clamp<qint64>(*number, minimum(), maximum()));
    done = limited == *number ? Commit::Taken : Commit::Corrected;
    if (done == Commit::Corrected && beepFrequency_ > 0)
      beep(beepFrequency_, beepMilliseconds_);
    reportingCorrection_ = done == Commit::Corrected;
    setValue(limited); // reports the change when the value moves
  }
  committing_ = false;
  // A corrected value is reported also when it equals the value before.
  if (done == Commit::Corrected && userReports_ == reportsBefore)
    emit notification(notify::ValueChanged);
  reportingCorrection_ = false;
  return done;
}

// The arrows always answer, also at a limit or on a locked spin, so the window hears of the
// press even when the value cannot move.
QAbstractSpinBox::StepEnabled SpinButton::stepEnabled() const {
  if (isReadOnly() || !isEnabled())
    return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

// An arrow first commits what was typed; it steps on from a value taken as typed, not from one
// that had to be corrected or given back.
void SpinButton::stepBy(int steps) {
  spinning_ = true;
  const Commit typed = commitTyped();
  emit notification(steps > 0 ? notify::UpArrow : notify::DownArrow);
  if (typed == Commit::Nothing || typed == Commit::Taken)
    QSpinBox::stepBy(steps); // notifies ValueChanged when the value moves
}

void SpinButton::endSpin() {
  if (!spinning_)
    return;
  spinning_ = false;
  emit notification(notify::EndSpin);
}

void SpinButton::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    commitTyped();
  QSpinBox::keyPressEvent(event);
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

void SpinButton::focusOutEvent(QFocusEvent *event) {
  commitTyped();
  QSpinBox::focusOutEvent(event);
}

void setCorrectionBeep(QWidget *window, int frequency, int milliseconds) {
  for (SpinButton *spin : window->findChildren<SpinButton *>())
    spin->setCorrectionBeep(frequency, milliseconds);
}

} // namespace zeblo::platform
