// Which columns of a CSV file of draws hold the date and the numbers of each set. Written as
// "1;2-7;8": the date column, then for each set its columns (numbers and ranges, 1-based,
// separated by commas), the groups separated by semicolons.
#pragma once

#include "gamefile/core/GameView.h"
#include "textio/core/CsvReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeblo {

struct CsvMapping {
  unsigned dateColumn = 0;                 // 1-based; 0 when the file has no date column
  std::vector<std::vector<unsigned>> sets; // the columns of each set's numbers, 1-based

  unsigned numberCount() const;
  bool operator==(const CsvMapping &) const = default;
};

// The mapping from its written form; nothing, with the reason in error, when it cannot be read.
std::optional<CsvMapping> parseCsvMapping(std::string_view text, std::string &error);
// The written form: "1;2-7;8".
std::string csvMappingText(const CsvMapping &mapping);

// The columns as they come: the first column whose values all read as dates, then the columns
// whose values are all whole numbers 0..99, those after the date first. With a game, its total
// of picks is taken and split into its sets; without one, every such column goes into one set.
// The first row does not count when it is a header line.
CsvMapping guessCsvMapping(const CsvTable &table, const GameView *game);

// True when the first row's date field is no date: a line of column names.
bool hasHeaderLine(const CsvTable &table, unsigned dateColumn);

// The mapping fitted to the game's sets: one group of the total of picks is split set by set;
// groups that do not match the sets' counts are refused with the reason.
std::optional<CsvMapping> fitMappingToGame(const CsvMapping &mapping, const GameView &game,
                                           std::string &error);

} // namespace zeblo
