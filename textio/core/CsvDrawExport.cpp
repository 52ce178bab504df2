/*
 * Writes a game's draws as CSV text. The column names set the width for the whole export: each
 * draw line prints as many numbers as there are names, so the header and the lines agree and
 * drawnNumbers is read no further than ZEBLO_MAX_PICKS.
 */
#include "textio/core/CsvDrawExport.h"

#include "editing/core/DrawPicks.h"
#include "textio/core/CsvDates.h"

namespace zeblo {

std::vector<std::string> csvNumberColumnNames(const GameView &game) {
  std::vector<std::string> names;
  for (unsigned s = 1; s <= game.setCount(); ++s)
    for (unsigned i = 1; i <= game.set(s).drawn && names.size() < ZEBLO_MAX_PICKS; ++i)
      names.push_back("set" + std::to_string(s) + "_" + std::to_string(i));
  return names;
}

std::string buildGameCsvExport(const GameView &game, bool drawNumbers) {
  std::string text = drawNumbers ? "draw,date" : "date";
  std::vector<std::string> names = csvNumberColumnNames(game);
  for (const std::string &name : names)
    text += "," + name;
  text += '\n';
  for (unsigned k = 0; k < game.drawCount(); ++k) {
    const DrawRecord &draw = game.draw(k);
    // Draws are stored from 0 but numbered from 1.
    if (drawNumbers)
      text += std::to_string(k + 1) + ",";
    text += isoDateText(dateOf(draw));
    for (size_t p = 0; p < names.size(); ++p)
      text += "," + std::to_string(draw.drawnNumbers[p]);
    text += '\n';
  }
  return text;
}

} // namespace zeblo
