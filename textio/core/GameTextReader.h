// Reads one line of a game import text the way C's "%d" and "%*c" conversions read it: "%d"
// skips white space, takes an optional sign and at least one digit; "%*c" takes any one
// character. The reader never moves past the end of its line.
#pragma once

#include <cstddef>
#include <string_view>

namespace zeblo {

class GameTextReader {
public:
  explicit GameTextReader(std::string_view line) : line_(line) {}

  // "%d": false, with the position unchanged, when no number starts here. Values beyond the
  // range of a long are held at that range's bounds, like the C library does.
  bool readNumber(long &value);
  // "%*c": false at the end of the line.
  bool skipCharacter();
  // "%d%*c%d%*c%d": month, day and year separated by one character each.
  bool readDate(long &month, long &day, long &year);

  void skipBlanks(); // spaces and carriage returns
  bool atEnd() const { return position_ >= line_.size(); }
  char peek() const { return atEnd() ? '\0' : line_[position_]; }
  size_t position() const { return position_; }

private:
  std::string_view line_;
  size_t position_ = 0;
};

} // namespace zeblo
