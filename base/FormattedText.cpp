/*
 * Formats in two passes over the same arguments: vsnprintf first measures the result, then writes
 * it into the grown string.
 */
#include "base/FormattedText.h"

#include <cstdarg>
#include <cstdio>

namespace zeblo {

namespace {

__attribute__((format(printf, 2, 0))) void appendFormattedList(std::string &text, const char *format,
                                                               va_list args) {
  va_list copy;
  // Measuring uses up a va_list, so it works on a copy.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n > 0) {
    const size_t old = text.size();
    // The extra byte holds vsnprintf's closing zero: "abc" grows the text by 4, then keeps 3.
    text.resize(old + size_t(n) + 1);
    std::vsnprintf(text.data() + old, size_t(n) + 1, format, args);
    text.resize(old + size_t(n));
  }
}

} // namespace

void appendFormatted(std::string &text, const char *format, ...) {
  va_list args;
  va_start(args, format);
  appendFormattedList(text, format, args);
  va_end(args);
}

std::string formatText(const char *format, ...) {
  std::string text;
  va_list args;
  va_start(args, format);
  appendFormattedList(text, format, args);
  va_end(args);
  return text;
}

} // namespace zeblo
