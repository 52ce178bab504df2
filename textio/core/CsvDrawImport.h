// The draws of a CSV file brought into a game: every line read through the column mapping,
// checked as a recorded draw is checked (dates that exist, numbers 0..99 within their set's
// range, each set sorted and free of repeats within a cage), draws already in the game skipped,
// the rest sorted by date. Nothing is changed unless the whole file is sound.
#pragma once

#include "base/Outcome.h"
#include "gamefile/core/GameImage.h"
#include "textio/core/CsvColumns.h"
#include "textio/core/CsvDates.h"
#include "textio/core/CsvReader.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zeblo {

struct CsvDraw {
  unsigned line = 0; // where the draw stands in the file
  CalendarDate date;
  std::vector<uint8_t> numbers; // position by position, each set ascending
};

struct CsvImportPlan {
  CsvMapping mapping; // fitted to the game's sets
  DateOrderChoice dates;
  bool headerLine = false;
  std::vector<CsvDraw> newDraws; // in date order, all after the game's last draw
  unsigned skipped = 0;          // lines whose draw the game (or an earlier line) already holds
};

// Reads and checks the file's draws against the game. order: the date layout, or nothing to
// let the dates choose (chooseDateOrder).
Outcome<CsvImportPlan> planCsvImport(const GameView &game, const CsvTable &table, const CsvMapping &mapping,
                                     std::optional<DateOrder> order);

// A copy of the game with the plan's new draws appended.
Outcome<GameImage> appendCsvDraws(const GameView &game, const CsvImportPlan &plan);

// A copy of the game's header without its draws: the definition a new game is built from.
Outcome<GameImage> emptyCopyOfGame(const GameView &game);

// A new game from the file alone, its rules derived from the draws as the game text import
// derives them (sets as the mapping groups them); named after csvPath like an imported text.
// The draws are checked as above, with every number in 0..99 and each set its own cage.
Outcome<GameImage> importCsvGame(const CsvTable &table, const CsvMapping &mapping,
                                 std::optional<DateOrder> order, std::string_view csvPath,
                                 CsvImportPlan *planOut = nullptr);

// The whole file read, mapped (guessCsvMapping when mapping is empty) and planned against game.
Outcome<CsvImportPlan> planCsvText(const GameView &game, std::string_view text,
                                   const std::optional<CsvMapping> &mapping, std::optional<DateOrder> order);

// "12 draws added, 3 skipped (already in the game)".
std::string csvImportSummary(const CsvImportPlan &plan);

} // namespace zeblo
