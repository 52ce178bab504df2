/*
 * Pins down the calendar arithmetic behind draw dates: weekdays, the next date a game is played,
 * date text, and the correction of dates that do not exist. Weekdays run from 0 for Sunday to 6
 * for Saturday, while play days are a bit mask. The next play date takes three steps: weekdayOf
 * the last draw, nextPlayedWeekday from the mask, then nextPlayDate.
 */
#include "editing/core/Calendar.h"

#include <gtest/gtest.h>

using namespace zeblo;

namespace {
// A day's bit is 0x80 shifted right by its weekday number: Wednesday is 3, giving 0x10.
constexpr uint16_t sunday = 0x80, wednesday = 0x10, thursday = 0x08, saturday = 0x02;
} // namespace

TEST(Calendar, weekdayOf) {
  struct Case {
    unsigned y, m, d, weekday;
  } cases[] = {
      {1994, 1, 1, 6}, {1960, 1, 9, 6}, {1994, 1, 5, 3},   {1996, 2, 29, 4},
      {2000, 3, 1, 3}, {1900, 3, 1, 4}, {2024, 12, 31, 2}, {1, 1, 1, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(weekdayOf(c.y, c.m, c.d), c.weekday) << c.y << "/" << c.m << "/" << c.d;
  EXPECT_STREQ(weekdayName(weekdayOf(1960, 1, 9)), "Saturday");
}

// Arithmetic clamps a bad month to 1 or 12, whereas the name functions answer with an empty
// string.
TEST(Calendar, MonthOutsideTheYearNeverIndexesATable) {
  EXPECT_EQ(weekdayOf(1994, 0, 1), weekdayOf(1994, 1, 1));
  EXPECT_EQ(weekdayOf(1994, 255, 1), weekdayOf(1994, 12, 1));
  EXPECT_EQ(monthLength(1994, 13), 31u);
  EXPECT_STREQ(monthName(0), "");
  EXPECT_STREQ(monthName(13), "");
  EXPECT_STREQ(weekdayName(7), "");
}

TEST(Calendar, nextPlayDate) {
  struct Case {
    CalendarDate last;
    uint16_t days;
    CalendarDate next;
  } cases[] = {
      {{1994, 1, 1}, wednesday | saturday, {1994, 1, 5}},
      {{1994, 1, 5}, wednesday | saturday, {1994, 1, 8}},
      {{1994, 1, 1}, saturday, {1994, 1, 8}},
      {{1994, 1, 4}, saturday, {1994, 1, 8}},
      {{1995, 12, 30}, wednesday, {1996, 1, 3}},
      {{1996, 2, 24}, thursday, {1996, 2, 29}},
      {{1996, 3, 28}, sunday, {1996, 3, 31}},
      {{1994, 1, 2}, sunday | thursday, {1994, 1, 6}},
      {{1994, 1, 7}, sunday | thursday, {1994, 1, 9}},
  };
  for (const Case &c : cases) {
    // The search starts after the last draw's own weekday: from Saturday 1994/1/1, Wednesday and
    // Saturday give 1/5, but Saturday alone gives 1/8, a full week on.
    CalendarDate next = nextPlayDate(c.last, nextPlayedWeekday(weekdayOf(c.last), c.days));
    EXPECT_EQ(next, c.next) << dateText(c.last) << " -> " << dateText(next);
  }
}

// An empty mask returns the weekday passed in, which nextPlayDate turns into seven days and never
// zero.
TEST(Calendar, NextPlayedWeekdayWithoutDaysGivesAWeek) {
  EXPECT_EQ(nextPlayedWeekday(3, 0), 3u);
  EXPECT_EQ(nextPlayDate({1994, 1, 5}, 3), (CalendarDate{1994, 1, 12}));
}

TEST(Calendar, DateText) {
  EXPECT_EQ(dateText({1994, 3, 5}), "1994/3/5");
  EXPECT_EQ(parseDateText("1994/3/5"), (CalendarDate{1994, 3, 5}));
  EXPECT_EQ(parseDateText("1994-12-31"), (CalendarDate{1994, 12, 31}));
  EXPECT_FALSE(parseDateText("1994/3"));
  EXPECT_FALSE(parseDateText("1994/-3/5"));
  EXPECT_FALSE(parseDateText(""));
}

TEST(Calendar, StartDateNormalisation) {
  struct Case {
    CalendarDate typed, stored;
  } cases[] = {
      {{1996, 2, 31}, {1996, 2, 29}},    {{1900, 2, 31}, {1900, 2, 28}}, {{2000, 2, 30}, {2000, 2, 29}},
      {{12000, 13, 40}, {9999, 12, 31}}, {{1960, 1, 9}, {1960, 1, 9}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(normalizeStartDate(c.typed), c.stored) << dateText(c.typed);
}

// Years are held to 1950 to 2099 and the day is then cut to the month's length: 2100/2/29 becomes
// 2099/2/28.
TEST(Calendar, DrawDateNormalisation) {
  EXPECT_EQ(normalizeDrawDate({1949, 4, 31}), (CalendarDate{1950, 4, 30}));
  EXPECT_EQ(normalizeDrawDate({2100, 2, 29}), (CalendarDate{2099, 2, 28}));
  EXPECT_EQ(normalizeDrawDate({1996, 2, 29}), (CalendarDate{1996, 2, 29}));
  EXPECT_EQ(monthFromName("December"), 12u);
  EXPECT_EQ(monthFromName("december"), 0u);
  EXPECT_EQ(stepMonth(12, true), 1u);
  EXPECT_EQ(stepMonth(1, false), 12u);
}
