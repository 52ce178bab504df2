/*
 * Turns column choices into a CsvMapping and back, and guesses one from the table's contents.
 * Written text runs through split, columnNumber and parseGroup inside parseCsvMapping, which puts
 * the reason for a refusal in error; csvMappingText goes the other way. guessCsvMapping tests
 * whole columns over a sample of rows instead: first for the date, then for numbers.
 * fitMappingToGame compares a mapping from either source with the set counts of a game. Columns
 * are 1-based throughout, so a field is read at column - 1.
 */
#include "textio/core/CsvColumns.h"

#include "textio/core/CsvDates.h"

#include <charconv>

namespace zeblo {

namespace {

constexpr unsigned kMaxColumn = 999;
constexpr size_t kSampleRows = 200; // rows looked at when guessing the columns

// Strips blanks only; a tab stays in the text and makes columnNumber refuse it. The early return
// is needed because all-blank text has no first character to start from.
std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number must use up the whole trimmed text. from_chars takes no plus or minus sign for
// unsigned and reports overflow as an error, so "+3", "2x" and a huge number all give nothing. The
// upper bound also limits how many columns a range can expand to in parseGroup.
std::optional<unsigned> columnNumber(std::string_view text) {
  text = trimmed(text);
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kMaxColumn)
    return std::nullopt;
  return value;
}

// Gives at least one part and keeps empty ones: "1;" becomes "1" and "". The empty part then fails
// in columnNumber, so a stray separator is reported and not passed over.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos)
      return parts;
    start = end + 1;
  }
}

// "2-7,9": the columns in the order written.
std::optional<std::vector<unsigned>> parseGroup(std::string_view group, std::string &error) {
  std::vector<unsigned> columns;
  for (std::string_view item : split(group, ',')) {
    size_t dash = item.find('-');
    std::optional<unsigned> first = columnNumber(item.substr(0, dash));
    // A single number is a range from itself to itself. In "1-2-3" the split is at the first dash,
    // which leaves "2-3" for the last column, and columnNumber refuses it.
    std::optional<unsigned> last =
        dash == std::string_view::npos ? first : columnNumber(item.substr(dash + 1));
    if (!first || !last || *last < *first) {
      error = "'" + std::string(trimmed(item)) + "' is no column number or range of columns";
      return std::nullopt;
    }
    for (unsigned c = *first; c <= *last; ++c)
      columns.push_back(c);
  }
  return columns;
}

bool isSmallNumber(std::string_view text) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value <= 99;
}

// The rows the guess looks at: all but a header line, at most kSampleRows.
std::vector<const CsvRow *> sampleRows(const CsvTable &table, bool skipFirst) {
  // These are pointers into the table, so the table must stay alive and its rows unchanged while
  // the sample is in use.
  std::vector<const CsvRow *> rows;
  for (size_t i = skipFirst ? 1 : 0; i < table.rows.size() && rows.size() < kSampleRows; ++i)
    rows.push_back(&table.rows[i]);
  return rows;
}

// True when each sampled row has the column and its field passes the test; one row too short for
// the column rules it out. Without rows the answer is false, as otherwise every column would pass
// with nothing looked at.
template <class Test> bool columnHolds(const std::vector<const CsvRow *> &rows, unsigned column, Test test) {
  if (rows.empty())
    return false;
  for (const CsvRow *row : rows)
    if (column > row->fields.size() || !test(row->fields[column - 1]))
      return false;
  return true;
}

std::string setsText(size_t count) { return std::to_string(count) + (count == 1 ? " set" : " sets"); }

size_t widestRow(const CsvTable &table) {
  size_t width = 0;
  for (const CsvRow &row : table.rows)
    width = std::max(width, row.fields.size());
  return width;
}

} // namespace

unsigned CsvMapping::numberCount() const {
  unsigned count = 0;
  for (const std::vector<unsigned> &set : sets)
    count += unsigned(set.size());
  return count;
}

std::optional<CsvMapping> parseCsvMapping(std::string_view text, std::string &error) {
  std::vector<std::string_view> groups = split(text, ';');
  // split never returns nothing, so fewer than two groups means there was no semicolon: a date
  // column at most, and no set.
  if (groups.size() < 2) {
    error = "the columns are written as DATE;SET1[;SET2...], for example 1;2-7;8";
    return std::nullopt;
  }
  CsvMapping mapping;
  std::optional<unsigned> date = columnNumber(groups[0]);
  if (!date) {
    error = "'" + std::string(trimmed(groups[0])) + "' is no column number for the date";
    return std::nullopt;
  }
  mapping.dateColumn = *date;
  for (size_t i = 1; i < groups.size(); ++i) {
    std::optional<std::vector<unsigned>> columns = parseGroup(groups[i], error);
    if (!columns)
      return std::nullopt;
    mapping.sets.push_back(std::move(*columns));
  }
  // The limit is on all sets together and after ranges are expanded, so "1;2-22" is refused for
  // its 21 columns although it is one short group.
  if (mapping.numberCount() > ZEBLO_MAX_PICKS) {
    error = "more than 20 number columns";
    return std::nullopt;
  }
  return mapping;
}

std::string csvMappingText(const CsvMapping &mapping) {
  std::string text = std::to_string(mapping.dateColumn);
  for (const std::vector<unsigned> &set : mapping.sets) {
    text += ';';
    for (size_t i = 0; i < set.size();) {
      size_t j = i;
      // j runs to the end of a stretch of consecutive columns. For {2, 3, 4, 9} it stops at 4,
      // which writes "2-4", and the next round starts at 9 and writes ",9". Columns in falling
      // order never join, so the written order survives a trip through parseCsvMapping.
      while (j + 1 < set.size() && set[j + 1] == set[j] + 1)
        ++j;
      text += (i > 0 ? "," : "") + std::to_string(set[i]);
      if (j > i)
        text += "-" + std::to_string(set[j]);
      i = j + 1;
    }
  }
  return text;
}

bool hasHeaderLine(const CsvTable &table, unsigned dateColumn) {
  if (table.rows.empty() || dateColumn == 0)
    return false;
  const CsvRow &first = table.rows.front();
  // A first row too short to have the date field counts as a header line as well.
  return dateColumn > first.fields.size() || !looksLikeDate(first.fields[dateColumn - 1]);
}

CsvMapping guessCsvMapping(const CsvTable &table, const GameView *game) {
  CsvMapping mapping;
  unsigned width = unsigned(widestRow(table));
  // The header can only be recognised once the date column is known, so this first search leaves
  // out the first row whatever it holds. A table of a single row would leave nothing to look at,
  // hence the second try with that row included.
  std::vector<const CsvRow *> rows = sampleRows(table, true);
  if (rows.empty())
    rows = sampleRows(table, false);
  for (unsigned c = 1; c <= width && mapping.dateColumn == 0; ++c)
    if (columnHolds(rows, c, [](const std::string &f) { return looksLikeDate(f); }))
      mapping.dateColumn = c;
  // Now the first row is judged by its date field and joins the sample if it holds a draw. Without
  // a date column hasHeaderLine answers false, so the first row is then tested for numbers too.
  rows = sampleRows(table, hasHeaderLine(table, mapping.dateColumn));

  std::vector<unsigned> numbers;
  auto takeNumbers = [&](unsigned from, unsigned to) {
    for (unsigned c = from; c <= to; ++c)
      if (c != mapping.dateColumn &&
          columnHolds(rows, c, [](const std::string &f) { return isSmallNumber(f); }))
        numbers.push_back(c);
  };
  // Columns after the date come first, so a running number before it does not push the draw's
  // numbers aside. For rows like "17,2024-03-09,3,11,25" the date is column 2 and the order is 3,
  // 4, 5, 1; a game drawing three numbers takes 3 to 5. With no date column the first call covers
  // the whole width and the second does nothing.
  takeNumbers(mapping.dateColumn + 1, width);
  takeNumbers(1, mapping.dateColumn);
  if (!game || game->setCount() == 0) {
    numbers.resize(std::min<size_t>(numbers.size(), ZEBLO_MAX_PICKS));
    if (!numbers.empty())
      mapping.sets.push_back(numbers);
    return mapping;
  }
  size_t next = 0;
  for (unsigned s = 1; s <= game->setCount(); ++s) {
    std::vector<unsigned> set;
    // When the number columns run out, the remaining sets stay short or empty but are still added.
    // The counts then disagree with the game, and fitMappingToGame refuses the mapping.
    for (unsigned i = 0; i < game->set(s).drawn && next < numbers.size(); ++i)
      set.push_back(numbers[next++]);
    mapping.sets.push_back(std::move(set));
  }
  return mapping;
}

std::optional<CsvMapping> fitMappingToGame(const CsvMapping &mapping, const GameView &game,
                                           std::string &error) {
  unsigned sets = game.setCount();
  auto countsText = [&] {
    std::string text;
    for (unsigned s = 1; s <= sets; ++s)
      text += (s > 1 ? ", " : "") + std::to_string(game.set(s).drawn);
    return text;
  };
  // One group holding the total of picks is cut up in set order. For a game drawing 6 and 1, the
  // columns 2 to 8 become 2 to 7 and 8. A game with a single set needs no cutting and goes to the
  // comparison below.
  if (mapping.sets.size() == 1 && sets > 1 && mapping.numberCount() == game.totalPicks()) {
    CsvMapping fitted{mapping.dateColumn, {}};
    size_t next = 0;
    for (unsigned s = 1; s <= sets; ++s) {
      const std::vector<unsigned> &all = mapping.sets.front();
      fitted.sets.emplace_back(all.begin() + long(next), all.begin() + long(next + game.set(s).drawn));
      next += game.set(s).drawn;
    }
    return fitted;
  }
  bool fits = mapping.sets.size() == sets;
  // fits starts as the equality of the group counts and guards the loop, so sets[s - 1] is not
  // reached when the mapping has fewer groups than the game.
  for (unsigned s = 1; fits && s <= sets; ++s)
    fits = mapping.sets[s - 1].size() == game.set(s).drawn;
  if (fits && mapping.dateColumn != 0)
    return mapping;
  if (mapping.dateColumn == 0)
    error = "no column holds the dates of the draws";
  else
    error = "the columns give " + std::to_string(mapping.numberCount()) + " numbers in " +
            setsText(mapping.sets.size()) + "; the game draws " + countsText() + " in " + setsText(sets);
  return std::nullopt;
}

} // namespace zeblo
