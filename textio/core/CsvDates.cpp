/*
 * Reads dates in three layouts and finds the layout that suits a whole column. splitDate takes the
 * text apart without regard to order; parseCsvDate then assigns the three numbers to year, month
 * and day and checks them against the calendar. looksLikeDate and chooseDateOrder both work by
 * trying parseCsvDate with each order, so a rule changed there also changes how columns are
 * guessed and how the order is chosen.
 */
#include "textio/core/CsvDates.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace zeblo {

namespace {

// The digit counts are kept beside the values because the value alone loses leading zeros: "0024"
// and "24" are both 24, but fullYear reads the first as the year 24 and the second as 2024.
struct DateParts {
  std::array<unsigned, 3> values{};
  std::array<size_t, 3> digits{};
  char separator = 0;
};

// Three unsigned numbers with the same separator between them.
std::optional<DateParts> splitDate(std::string_view text) {
  // Everything from the first blank or "T" on is dropped unread. A leading blank therefore leaves
  // an empty text, which fails at the first number.
  size_t end = text.find_first_of(" T");
  text = text.substr(0, end);
  DateParts parts;
  size_t position = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (i > 0) {
      if (position >= text.size())
        return std::nullopt;
      char separator = text[position++];
      if (separator != '-' && separator != '/' && separator != '.')
        return std::nullopt;
      // The first separator is remembered and the second must equal it, so "2024-03/09" is
      // refused.
      if (i == 1)
        parts.separator = separator;
      else if (separator != parts.separator)
        return std::nullopt;
    }
    const char *first = text.data() + position;
    auto [next, error] = std::from_chars(first, text.data() + text.size(), parts.values[i]);
    if (error != std::errc() || next - first > 4)
      return std::nullopt;
    parts.digits[i] = size_t(next - first);
    position += parts.digits[i];
  }
  // All of the text before the time must be used up: "2024-03-09x" is no date.
  if (position != text.size())
    return std::nullopt;
  return parts;
}

// One or two digits are placed in a century: 49 gives 1949 and 48 gives 2048. Four digits are
// taken as written, except year 0. Three digits give nothing.
std::optional<unsigned> fullYear(unsigned year, size_t digits) {
  if (digits == 4)
    return year >= 1 ? std::optional<unsigned>(year) : std::nullopt;
  if (digits <= 2)
    return year >= 49 ? 1900 + year : 2000 + year;
  return std::nullopt;
}

} // namespace

const char *dateOrderName(DateOrder order) {
  switch (order) {
  case DateOrder::Iso:
    return "iso";
  case DateOrder::Us:
    return "us";
  case DateOrder::Dmy:
    return "dmy";
  }
  return "";
}

std::optional<DateOrder> dateOrderFromName(std::string_view name) {
  for (DateOrder order : {DateOrder::Iso, DateOrder::Us, DateOrder::Dmy})
    if (name == dateOrderName(order))
      return order;
  return std::nullopt;
}

const char *dateOrderDescription(DateOrder order) {
  switch (order) {
  case DateOrder::Iso:
    return "year-month-day";
  case DateOrder::Us:
    return "month/day/year";
  case DateOrder::Dmy:
    return "day.month.year";
  }
  return "";
}

std::optional<CalendarDate> parseCsvDate(std::string_view text, DateOrder order) {
  std::optional<DateParts> parts = splitDate(text);
  if (!parts)
    return std::nullopt;
  // Positions of year, month and day among the three numbers: 0, 1, 2 for Iso, 2, 0, 1 for Us and
  // 2, 1, 0 for Dmy. The separator plays no part here, so "2024/03/09" reads as Iso.
  size_t y = order == DateOrder::Iso ? 0 : 2,
         m = order == DateOrder::Dmy ? 1 : (order == DateOrder::Iso ? 1 : 0),
         d = order == DateOrder::Iso ? 2 : (order == DateOrder::Us ? 1 : 0);
  if (order == DateOrder::Iso && parts->digits[0] != 4)
    return std::nullopt;
  std::optional<unsigned> year = fullYear(parts->values[y], parts->digits[y]);
  unsigned month = parts->values[m], day = parts->values[d];
  // The order of the tests matters: the year must exist and the month be 1 to 12 before
  // monthLength is asked.
  if (!year || parts->digits[m] > 2 || parts->digits[d] > 2 || month < 1 || month > 12 || day < 1 ||
      day > monthLength(*year, month))
    return std::nullopt;
  return CalendarDate{*year, month, day};
}

bool looksLikeDate(std::string_view text) {
  for (DateOrder order : {DateOrder::Iso, DateOrder::Us, DateOrder::Dmy})
    if (parseCsvDate(text, order))
      return true;
  return false;
}

std::string DateOrderChoice::explanation() const {
  std::string text =
      std::string("dates read as ") + dateOrderDescription(order) + " (" + dateOrderName(order) + ")";
  if (!certain)
    text += ", chosen by the separator: the dates also read the other way round";
  return text;
}

std::optional<DateOrderChoice> chooseDateOrder(const std::vector<std::string_view> &dates) {
  std::vector<DateOrder> readers;
  for (DateOrder order : {DateOrder::Iso, DateOrder::Us, DateOrder::Dmy}) {
    bool all = true;
    for (std::string_view date : dates)
      all = all && parseCsvDate(date, order).has_value();
    if (all)
      readers.push_back(order);
  }
  if (readers.empty())
    return std::nullopt;
  // Just one order reads all dates, as when "03/25/2024" is among them: 25 can be no month, which
  // leaves Us.
  if (readers.size() == 1)
    return DateOrderChoice{readers.front(), true};
  // Iso needs four digits in front where the other two allow at most two, so for a non-empty list
  // the orders left here are Us and Dmy. "03/09/2024" alone gives Us for its slash, "03.09.2024"
  // gives Dmy. An empty list is read by every order and ends as Dmy, not certain.
  std::optional<DateParts> parts = dates.empty() ? std::nullopt : splitDate(dates.front());
  bool monthFirst = parts && parts->separator == '/';
  return DateOrderChoice{monthFirst ? DateOrder::Us : DateOrder::Dmy, false};
}

std::string isoDateText(const CalendarDate &date) {
  std::array<char, 16> buffer{};
  // The remainders hold the text to ten characters, so it fits the buffer for any values.
  std::snprintf(buffer.data(), buffer.size(), "%04u-%02u-%02u", date.year % 10000, date.month % 100,
                date.day % 100);
  return buffer.data();
}

} // namespace zeblo
