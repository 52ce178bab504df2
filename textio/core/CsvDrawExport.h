// The draws of a game as CSV for spreadsheets and other tools, and for the CSV import to read
// back: a header line, then one line per draw with its ISO date and its numbers set by set.
#pragma once

#include "gamefile/core/GameView.h"

#include <string>
#include <vector>

namespace zeblo {

// "set1_1".."set1_6", "set2_1": the names of the number columns, position by position.
std::vector<std::string> csvNumberColumnNames(const GameView &game);

// "date,set1_1,...", then "2024-03-09,3,11,...": lines end with a line feed. With drawNumbers
// each line starts with the draw's number in a column "draw".
std::string buildGameCsvExport(const GameView &game, bool drawNumbers = false);

} // namespace zeblo
