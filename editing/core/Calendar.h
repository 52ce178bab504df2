// The calendar of the game: Gregorian weekdays, the weekdays a game is played on, the next
// play date, the "y/m/d" text form of a date and the normalisation of dates typed into the
// date controls. A month outside 1..12 is read as the nearest of 1 and 12 wherever a month
// table is consulted, so no table is ever indexed outside its twelve entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zeblo {

struct CalendarDate {
  unsigned year = 0;
  unsigned month = 1; // 1..12
  unsigned day = 1;   // 1..31

  bool operator==(const CalendarDate &) const = default;
};

// Weekday bits of daysPlayed: Sunday 0x80 down to Saturday 0x02.
inline constexpr uint16_t weekdayBit(unsigned weekday) { return uint16_t(0x80u >> weekday); }

bool isLeapYear(unsigned year);
unsigned monthLength(unsigned year, unsigned month);

// "Sunday".."Saturday" for 0..6, empty otherwise.
const char *weekdayName(unsigned weekday);
// "January".."December" for 1..12, empty otherwise.
const char *monthName(unsigned month);
// The month whose full name is exactly the text, or 0.
unsigned monthFromName(const std::string &name);
// The month after (or before) the given one, wrapping between December and January.
unsigned stepMonth(unsigned month, bool forward);

// 0 = Sunday .. 6 = Saturday.
unsigned weekdayOf(unsigned year, unsigned month, unsigned day);
inline unsigned weekdayOf(const CalendarDate &d) { return weekdayOf(d.year, d.month, d.day); }

// The next weekday in the mask after w (see the wrap rule in the source). A mask without a
// weekday bit gives w itself, so the next play date is a week later.
unsigned nextPlayedWeekday(unsigned weekday, uint16_t daysPlayed);

// The first date after the given one that falls on the target weekday (1 to 7 days later).
CalendarDate nextPlayDate(const CalendarDate &date, unsigned targetWeekday);

// The date n days after the given one, across month and year ends.
CalendarDate addDays(CalendarDate date, unsigned days);

// "1994/3/5": year, month and day without leading zeros.
std::string dateText(const CalendarDate &date);
// Three numbers separated by any single characters; nothing when they cannot be read or one is
// negative.
std::optional<CalendarDate> parseDateText(const std::string &text);

// Start date of a new game as typed: year at most 9999, month 1..12, day within the month.
CalendarDate normalizeStartDate(CalendarDate date);
// Date of a draw being added: year 1950..2099, month 1..12, day within the month.
CalendarDate normalizeDrawDate(CalendarDate date);

} // namespace zeblo
