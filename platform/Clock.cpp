/*
 * Answers date and time from the system, or from the innermost live override; overrides must end
 * in reverse order.
 */
#include "platform/Clock.h"

#include <QDateTime>

namespace zeblo::platform {

namespace {
ClockOverride *activeOverride = nullptr;
}

QDate today() { return activeOverride ? activeOverride->today : QDate::currentDate(); }

uint32_t milliseconds() {
  // Keeps the low 32 bits, so the count wraps after about 49.7 days.
  return activeOverride ? activeOverride->milliseconds : uint32_t(QDateTime::currentMSecsSinceEpoch());
}

ClockOverride::ClockOverride(QDate day, uint32_t ms)
    : today(day), milliseconds(ms), previous_(activeOverride) {
  activeOverride = this;
}
ClockOverride::~ClockOverride() { activeOverride = previous_; }
ClockOverride *ClockOverride::active() { return activeOverride; }

} // namespace zeblo::platform
