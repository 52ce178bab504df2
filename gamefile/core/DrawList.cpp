#include "gamefile/core/DrawList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zeblo {

namespace {

constexpr size_t numbersColumn = 16;

// Marks the positions that end a set other than the last one.
std::array<bool, ZEBLO_MAX_PICKS> setEnds(const GameView &game) {
  std::array<bool, ZEBLO_MAX_PICKS> ends{};
  unsigned total = 0;
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    total += game.set(s).drawn;
    if (total >= 1 && total <= ZEBLO_MAX_PICKS)
      ends[total - 1] = true;
  }
  if (total >= 1 && total <= ZEBLO_MAX_PICKS)
    ends[total - 1] = false;
  return ends;
}

void buildLine(const GameView &game, unsigned k, const std::array<bool, ZEBLO_MAX_PICKS> &ends, char *line) {
  std::memset(line, ' ', drawLineSize);
  const DrawRecord &draw = game.draw(k);
  // The longest possible text (draw 65535, day 255, year 65535, 20 numbers of 3 digits and a
  // comma each) takes 102 characters, so the line always holds it.
  char text[drawLineSize];
  int used = std::snprintf(text, sizeof text, "%4u)%s%2u,%u", k + 1, monthAbbreviation(draw.month),
                           unsigned(draw.day), unsigned(draw.year));
  // Numbers start at column 16; a longer date (draw 10000 on, a five-digit year) is followed
  // by one blank so that the first number stays apart from it.
  size_t column = size_t(used) <= numbersColumn ? numbersColumn : size_t(used) + 1;
  std::memcpy(line, text, size_t(used));
  unsigned picks = std::min(game.totalPicks(), unsigned(ZEBLO_MAX_PICKS));
  for (unsigned p = 0; p < picks; ++p)
    column += size_t(std::snprintf(line + column, drawLineSize - column, ends[p] ? "%3u," : "%3u",
                                   unsigned(draw.drawnNumbers[p])));
  std::snprintf(line + column, drawLineSize - column, " *"); // its NUL ends the text
}

} // namespace

const char *monthAbbreviation(unsigned month) {
  static constexpr const char *names[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May.", "Jun.",
                                            "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
  return month >= 1 && month <= 12 ? names[month - 1] : "???.";
}

DrawLine drawLine(const GameView &game, unsigned k) {
  DrawLine line;
  buildLine(game, k, setEnds(game), line.data());
  return line;
}

std::vector<char> buildDisplayLines(const GameView &game) {
  std::vector<char> lines(size_t(game.drawCount()) * 156 + drawLineSize, '\0');
  std::array<bool, ZEBLO_MAX_PICKS> ends = setEnds(game);
  for (unsigned k = 0; k < game.drawCount(); ++k)
    buildLine(game, k, ends, lines.data() + drawLineSize * k);
  return lines;
}

} // namespace zeblo
