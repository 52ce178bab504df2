/*
 * Reads numbers and dates from one line through a single position_ that moves forward as they are
 * consumed. A failed readNumber or readDate leaves it where it was, so the caller can look at what
 * stands there.
 */
#include "textio/core/GameTextReader.h"

#include <climits>

namespace zeblo {

namespace {

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool GameTextReader::readNumber(long &value) {
  size_t p = position_;
  while (p < line_.size() && isWhiteSpace(line_[p]))
    ++p;
  bool negative = false;
  if (p < line_.size() && (line_[p] == '-' || line_[p] == '+'))
    negative = line_[p++] == '-';
  if (p >= line_.size() || !isDigit(line_[p]))
    return false;
  unsigned long magnitude = 0;
  // The negative range reaches one further than LONG_MAX.
  const unsigned long limit = negative ? 0UL - static_cast<unsigned long>(LONG_MIN) : LONG_MAX;
  for (; p < line_.size() && isDigit(line_[p]); ++p) {
    unsigned digit = unsigned(line_[p] - '0');
    // Tested before multiplying, so the product cannot overflow. Once at the limit the value stays
    // there while the remaining digits are still consumed.
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  // Negating the full negative limit as a long would overflow, hence LONG_MIN directly.
  value = negative ? (magnitude == limit ? LONG_MIN : -static_cast<long>(magnitude))
                   : static_cast<long>(magnitude);
  position_ = p;
  return true;
}

bool GameTextReader::skipCharacter() {
  if (atEnd())
    return false;
  ++position_;
  return true;
}

bool GameTextReader::readDate(long &month, long &day, long &year) {
  size_t start = position_;
  if (readNumber(month) && skipCharacter() && readNumber(day) && skipCharacter() && readNumber(year))
    return true;
  // Only the position is restored; month and day may already have been overwritten.
  position_ = start;
  return false;
}

void GameTextReader::skipBlanks() {
  while (!atEnd() && (line_[position_] == ' ' || line_[position_] == '\r'))
    ++position_;
}

} // namespace zeblo
