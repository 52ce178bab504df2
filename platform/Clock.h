// Today's local date and a millisecond count for seeding, both replaceable in tests.
#pragma once

#include <QDate>
#include <cstdint>

namespace zeblo::platform {

QDate today();
uint32_t milliseconds();

// Test hook: while an instance lives, today() and milliseconds() answer its values.
class ClockOverride {
public:
  ClockOverride(QDate today, uint32_t milliseconds);
  ~ClockOverride();
  ClockOverride(const ClockOverride &) = delete;
  ClockOverride &operator=(const ClockOverride &) = delete;

  QDate today;
  uint32_t milliseconds;
  static ClockOverride *active();

private:
  ClockOverride *previous_;
};

} // namespace zeblo::platform
