/*
 * Writes a game as plain text: its comment padded to at least 32 characters, a line for each draw,
 * then Ctrl-Z. buildGameTextExport has setEnds work out once where the commas go, and
 * appendDrawLine looks that up for each number it prints.
 */
#include "textio/core/GameTextExport.h"

#include "base/FileNames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace zeblo {

namespace {

constexpr char kCtrlZ = 0x1A;

// Positions (0-based) after which a comma closes a set: the end of every set but the last.
std::array<bool, ZEBLO_MAX_PICKS> setEnds(const GameView &game, unsigned totalPicks) {
  std::array<bool, ZEBLO_MAX_PICKS> ends{};
  unsigned cumulative = 0;
  // Sets count from 1 here. Sets of 6 and 1 numbers put one comma, after position 5; the lower
  // bound below keeps a leading set without numbers from writing before the array.
  for (unsigned s = 1; s < game.setCount(); ++s) {
    cumulative += game.set(s).drawn;
    if (cumulative >= 1 && cumulative <= totalPicks)
      ends[cumulative - 1] = true;
  }
  return ends;
}

void appendDrawLine(std::string &text, unsigned number, const DrawRecord &draw, unsigned totalPicks,
                    const std::array<bool, ZEBLO_MAX_PICKS> &ends) {
  char field[32];
  int n = std::snprintf(field, sizeof field, "%5u) %02u/%02u/%u", number, unsigned(draw.month),
                        unsigned(draw.day), unsigned(draw.year));
  text.append(field, size_t(n));
  for (unsigned p = 0; p < totalPicks; ++p) {
    n = std::snprintf(field, sizeof field, ends[p] ? "%3u," : "%3u", unsigned(draw.drawnNumbers[p]));
    text.append(field, size_t(n));
  }
  text += " \r\n";
}

} // namespace

std::string buildGameTextExport(const GameView &game) {
  const GameHeader &header = game.header();
  // strnlen stops at the end of the array, so a comment that fills it needs no terminator.
  std::string comment(header.comment, strnlen(header.comment, sizeof header.comment));
  comment.resize(std::max<size_t>(comment.size(), 32), ' ');

  // The cap keeps every position within ends.
  unsigned totalPicks = std::min<unsigned>(game.totalPicks(), ZEBLO_MAX_PICKS);
  std::array<bool, ZEBLO_MAX_PICKS> ends = setEnds(game, totalPicks);
  std::string text;
  text.reserve(64 + size_t(game.drawCount()) * 100 + 1);
  text += comment;
  text += "\r\n";
  for (unsigned k = 0; k < game.drawCount(); ++k)
    appendDrawLine(text, k + 1, game.draw(k), totalPicks, ends);
  text += kCtrlZ;
  return text;
}

std::string gameExportFileName(std::string_view gamePath) { return reportPath(std::string(gamePath), "EXP"); }

} // namespace zeblo
