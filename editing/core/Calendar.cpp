/*
 * Does date arithmetic on plain unsigned year, month and day values and keeps no state. A play
 * date comes from a chain: weekdayOf reduces a date to 0..6, nextPlayedWeekday picks the following
 * weekday of the mask, and nextPlayDate turns that into a step that addDays carries over month and
 * year ends. The normalising functions clamp instead of refusing, while parseDateText refuses text
 * it cannot read and negative numbers.
 */
#include "editing/core/Calendar.h"

#include <algorithm>
#include <cstdio>

namespace zeblo {

namespace {

constexpr unsigned monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days before the first of each month in a common year; weekdayOf adds the leap day from March on.
constexpr unsigned daysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr const char *weekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr const char *monthNames[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

unsigned monthIndex(unsigned month) { return std::clamp(month, 1u, 12u) - 1; }

// Leap years among 1..n; n may be -1 (the year before year 0), which counts none.
long long leapYearsThrough(long long n) { return n / 4 - n / 100 + n / 400; }

} // namespace

bool isLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned monthLength(unsigned year, unsigned month) {
  unsigned m = monthIndex(month);
  return monthLengths[m] + (m == 1 && isLeapYear(year) ? 1 : 0);
}

const char *weekdayName(unsigned weekday) { return weekday < 7 ? weekdayNames[weekday] : ""; }

const char *monthName(unsigned month) { return month >= 1 && month <= 12 ? monthNames[month - 1] : ""; }

unsigned monthFromName(const std::string &name) {
  for (unsigned m = 0; m < 12; ++m)
    if (name == monthNames[m])
      return m + 1;
  return 0;
}

unsigned stepMonth(unsigned month, bool forward) {
  unsigned m = monthIndex(month);
  // Going back adds 11 rather than subtracting 1, so January (m = 0) gives 11, that is December,
  // with no unsigned wrap below zero.
  return (forward ? (m + 1) % 12 : (m + 11) % 12) + 1;
}

unsigned weekdayOf(unsigned year, unsigned month, unsigned day) {
  unsigned m = monthIndex(month);
  long long dayOfYear = daysBeforeMonth[m] + day + (m > 1 && isLeapYear(year) ? 1 : 0);
  // Counts 365 days for each earlier year and one more for each leap year among them. For 2000/1/1
  // that is 730000 + 0 + 484 = 730484, which leaves 6 modulo 7, a Saturday.
  long long dayNumber = 365LL * year + dayOfYear - 1 + leapYearsThrough(static_cast<long long>(year) - 1);
  return unsigned(dayNumber % 7);
}

unsigned nextPlayedWeekday(unsigned weekday, uint16_t daysPlayed) {
  // 7 stands for no play day found, since real weekdays end at 6.
  unsigned first = 7;
  for (unsigned d = 0; d < 7 && first == 7; ++d)
    if (daysPlayed & weekdayBit(d))
      first = d;
  if (first == 7)
    return weekday;
  // A week runs Sunday to Saturday: after Saturday, or when only Saturday is played, the next
  // play day is the first one of the week.
  if (first == 6 || weekday >= 6)
    return first;
  for (unsigned d = weekday + 1; d <= 6; ++d)
    if (daysPlayed & weekdayBit(d))
      return d;
  return first;
}

CalendarDate addDays(CalendarDate date, unsigned days) {
  date.month = monthIndex(date.month) + 1;
  date.day += days;
  // Takes off whole months one at a time, each at its own length: 1999/12/30 plus 5 is day 35,
  // then day 4 of month 13, then 2000/1/4.
  while (date.day > monthLength(date.year, date.month)) {
    date.day -= monthLength(date.year, date.month);
    if (++date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  }
  return date;
}

CalendarDate nextPlayDate(const CalendarDate &date, unsigned targetWeekday) {
  unsigned w = weekdayOf(date);
  unsigned target = targetWeekday % 7;
  // A target equal to the date's own weekday gives a full 7, so the result is never the same date.
  unsigned step = target > w ? target - w : target + 7 - w;
  return addDays(date, step);
}

std::string dateText(const CalendarDate &date) {
  char text[40];
  std::snprintf(text, sizeof text, "%u/%u/%u", date.year, date.month, date.day);
  return text;
}

std::optional<CalendarDate> parseDateText(const std::string &text) {
  int year = 0, month = 0, day = 0;
  char separator1 = 0, separator2 = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c%d", &year, &separator1, &month, &separator2, &day) != 5)
    return std::nullopt;
  if (year < 0 || month < 0 || day < 0)
    return std::nullopt;
  return CalendarDate{unsigned(year), unsigned(month), unsigned(day)};
}

CalendarDate normalizeStartDate(CalendarDate date) {
  date.year = std::min(date.year, 9999u);
  date.month = monthIndex(date.month) + 1;
  // Year and month are settled first because they decide the length: 1995/2/31 becomes 1995/2/28.
  date.day = std::clamp(date.day, 1u, monthLength(date.year, date.month));
  return date;
}

CalendarDate normalizeDrawDate(CalendarDate date) {
  date.year = std::clamp(date.year, 1950u, 2099u);
  date.month = monthIndex(date.month) + 1;
  date.day = std::clamp(date.day, 1u, monthLength(date.year, date.month));
  return date;
}

} // namespace zeblo
