// The date layouts of draw histories: ISO (2024-03-09), US (03/09/2024) and day first
// (09.03.2024), and the choice among them for a column of dates.
#pragma once

#include "editing/core/Calendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

enum class DateOrder { Iso, Us, Dmy };

// "iso", "us", "dmy": the names the command line takes.
const char *dateOrderName(DateOrder order);
std::optional<DateOrder> dateOrderFromName(std::string_view name);
// "year-month-day", "month/day/year", "day.month.year": how the order reads to a user.
const char *dateOrderDescription(DateOrder order);

// A date in the given order: three numbers separated by "-", "/" or ".", a time after a blank or
// a "T" is ignored. The ISO year has four digits; the others may have two (49..99 are 1949..1999,
// 0..48 are 2000..2048). Nothing when the text is no real date in that order.
std::optional<CalendarDate> parseCsvDate(std::string_view text, DateOrder order);

// A date in any of the three orders.
bool looksLikeDate(std::string_view text);

struct DateOrderChoice {
  DateOrder order = DateOrder::Iso;
  bool certain = true; // false when month/day/year and day/month/year both read every date
  std::string explanation() const;
};

// The order that reads every one of the texts. When several do, the separator decides ("/" for
// month first, "." or "-" for day first) and the choice is not certain. Nothing when no order
// reads them all.
std::optional<DateOrderChoice> chooseDateOrder(const std::vector<std::string_view> &dates);

// "2024-03-09".
std::string isoDateText(const CalendarDate &date);

} // namespace zeblo
