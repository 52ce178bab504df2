/*
 * Brings CSV rows into a game in two stages: a plan is made and checked first, and a copy of the
 * game is changed afterwards. planCsvImport fits the mapping, settles header line and date order,
 * reads each row with readDraw, sorts by date and lets keepNewDraws drop what is known. The first
 * refusal ends the plan and is handed back as the message. appendCsvDraws applies a plan to a copy
 * of the game; importCsvGame has no game, so it plans against a provisional definition and passes
 * the accepted draws on as text to importGameText.
 */
#include "textio/core/CsvDrawImport.h"

#include "editing/core/DrawPicks.h"
#include "textio/core/GameTextImport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

namespace zeblo {

namespace {

Message mappingMessage(const std::string &reason) {
  return Message{"The columns do not fit: " + reason, csvImportTitle};
}

// The field is not trimmed and takes no sign: " 7", "+7" and an empty field all give nothing.
std::optional<unsigned> wholeNumber(std::string_view text) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The order every date field reads in, or the one that reads most of them (its first failure
// is then reported with its line).
DateOrderChoice dateOrderFor(const std::vector<const CsvRow *> &rows, unsigned column) {
  std::vector<std::string_view> dates;
  // Rows too short for the date column are left out of the vote; readDraw reports them later with
  // their line.
  for (const CsvRow *row : rows)
    if (column <= row->fields.size())
      dates.push_back(row->fields[column - 1]);
  if (std::optional<DateOrderChoice> choice = chooseDateOrder(dates))
    return *choice;
  // No order reads every date, so at least one row will be refused whichever is taken. Picking the
  // order with the most hits makes the message point at the odd line: with nine dates like
  // "25.03.2024" and one "unknown", Dmy wins and the complaint names the tenth. A tie goes to the
  // earlier order in the list, and if nothing reads at all the default Iso stays.
  DateOrderChoice best;
  size_t bestCount = 0;
  for (DateOrder order : {DateOrder::Iso, DateOrder::Us, DateOrder::Dmy}) {
    size_t count = size_t(std::count_if(
        dates.begin(), dates.end(), [&](std::string_view d) { return parseCsvDate(d, order).has_value(); }));
    if (count > bestCount) {
      best = DateOrderChoice{order, true};
      bestCount = count;
    }
  }
  return best;
}

// Null means the row has no such column, which callers report as missing; an empty field is still
// a field and gives a pointer to an empty string.
const std::string *field(const CsvRow &row, unsigned column) {
  return column <= row.fields.size() ? &row.fields[column - 1] : nullptr;
}

Message missingColumn(const CsvRow &row, unsigned column) {
  return csvMessage(row.line, column,
                    "missing: the line has " + std::to_string(row.fields.size()) +
                        (row.fields.size() == 1 ? " column" : " columns"));
}

// One line as a draw of the game, checked.
Outcome<CsvDraw> readDraw(const GameView &game, const CsvRow &row, const CsvMapping &mapping,
                          DateOrder order) {
  using Result = Outcome<CsvDraw>;
  CsvDraw draw;
  draw.line = row.line;
  const std::string *dateText = field(row, mapping.dateColumn);
  if (!dateText)
    return Result::failure(missingColumn(row, mapping.dateColumn));
  std::optional<CalendarDate> date = parseCsvDate(*dateText, order);
  if (!date)
    return Result::failure(
        csvMessage(row.line, mapping.dateColumn,
                   "'" + *dateText + "' is no date of the form " + dateOrderDescription(order)));
  draw.date = *date;
  std::vector<int> values;
  for (size_t s = 0; s < mapping.sets.size(); ++s) {
    // Sets are counted from 1 in the game and from 0 in the mapping. Indexing them side by side
    // relies on the mapping having been fitted to this game first.
    const SetRule &rule = game.set(unsigned(s) + 1);
    for (unsigned column : mapping.sets[s]) {
      const std::string *text = field(row, column);
      if (!text)
        return Result::failure(missingColumn(row, column));
      std::optional<unsigned> number = wholeNumber(*text);
      // This bound comes before the set's own range, so 150 is reported as no number from 0 to 99
      // and not as outside the set.
      if (!number || *number > 99)
        return Result::failure(csvMessage(row.line, column, "'" + *text + "' is no number from 0 to 99"));
      if (*number < rule.low || *number > rule.high)
        return Result::failure(csvMessage(row.line, column,
                                          std::to_string(*number) + " lies outside the range " +
                                              std::to_string(rule.low) + " to " + std::to_string(rule.high) +
                                              " of set " + std::to_string(s + 1)));
      values.push_back(int(*number));
    }
  }
  // Rules that concern several numbers together are checked once the whole row is read, so a
  // refusal here names the line but no column.
  CheckedPicks picks = readAndCheckPicks(game, values);
  if (picks.refusal)
    return Result::failure(csvMessage(row.line, picks.refusal->text));
  // The numbers come from the checked picks and not from values, because CsvDraw promises each set
  // in ascending order. keepNewDraws compares position by position and would otherwise take the
  // same draw in another order for a different one.
  draw.numbers.assign(picks.numbers.begin(), picks.numbers.begin() + long(picks.count));
  return Result::success(std::move(draw));
}

std::vector<uint8_t> numbersOf(const GameView &game, const DrawRecord &record) {
  return std::vector<uint8_t>(record.drawnNumbers, record.drawnNumbers + std::min(game.totalPicks(), 20u));
}

std::string otherNumbers(const CalendarDate &date) {
  return "the draw of " + isoDateText(date) + " is already there with other numbers";
}

// Drops the draws the game or an earlier line holds; refuses a date held with other numbers and
// a new draw that would come before the game's last draw.
std::optional<Message> keepNewDraws(const GameView &game, CsvImportPlan &plan) {
  std::map<std::tuple<unsigned, unsigned, unsigned>, std::vector<uint8_t>> known;
  auto key = [](const CalendarDate &d) { return std::tuple(d.year, d.month, d.day); };
  // The game's draws go in first; accepted lines of the file are added further down. A second line
  // with the same date is therefore treated just like a draw the game already holds.
  for (unsigned k = 0; k < game.drawCount(); ++k)
    known.emplace(key(dateOf(game.draw(k))), numbersOf(game, game.draw(k)));
  std::optional<CalendarDate> last;
  if (game.drawCount() > 0)
    last = dateOf(game.draw(game.drawCount() - 1));

  std::vector<CsvDraw> kept;
  for (CsvDraw &draw : plan.newDraws) {
    auto found = known.find(key(draw.date));
    if (found != known.end()) {
      // The same date is skipped only if its numbers are equal too; any difference refuses the
      // whole file.
      if (found->second != draw.numbers)
        return csvMessage(draw.line, otherNumbers(draw.date));
      ++plan.skipped;
      continue;
    }
    // This comes after the lookup on purpose: an old draw that the game knows has already been
    // skipped, so a file with the full history passes. Only an unknown date before the last draw
    // is refused. The last draw's own date is in known, so draws kept here are strictly later.
    if (last && compareDates(draw.date, *last) < 0)
      return csvMessage(draw.line, "the draw of " + isoDateText(draw.date) +
                                       " is not in the game and comes before its last draw of " +
                                       isoDateText(*last));
    // The numbers are copied into known before the draw is moved away; the other order would store
    // a moved-from vector.
    known.emplace(key(draw.date), draw.numbers);
    kept.push_back(std::move(draw));
  }
  // The limit is checked against the draws that remain, so skipped lines do not count towards it.
  if (game.drawCount() + kept.size() > maxDrawCount)
    return tooManyDrawsMessage();
  plan.newDraws = std::move(kept);
  return std::nullopt;
}

// The numbers of each set as a line of the game text import: "3/9/2024 3 11 17, 7".
std::string importTextLine(const CsvDraw &draw, const CsvMapping &mapping) {
  // Month, day, year, whatever order the file used. A blank goes before each number and a comma
  // between sets; position runs on across the sets, so the mapping's groups must have the same
  // sizes as those the draw was read with.
  std::string line = std::to_string(draw.date.month) + "/" + std::to_string(draw.date.day) + "/" +
                     std::to_string(draw.date.year);
  size_t position = 0;
  for (size_t s = 0; s < mapping.sets.size(); ++s) {
    if (s > 0)
      line += ',';
    for (size_t i = 0; i < mapping.sets[s].size(); ++i)
      line += " " + std::to_string(draw.numbers[position++]);
  }
  return line + "\n";
}

} // namespace

Outcome<CsvImportPlan> planCsvImport(const GameView &game, const CsvTable &table, const CsvMapping &mapping,
                                     std::optional<DateOrder> order) {
  using Result = Outcome<CsvImportPlan>;
  CsvImportPlan plan;
  std::string reason;
  // Must come before readDraw, which matches each group of columns with the set of the same
  // position.
  std::optional<CsvMapping> fitted = fitMappingToGame(mapping, game, reason);
  if (!fitted)
    return Result::failure(mappingMessage(reason));
  plan.mapping = *fitted;
  plan.headerLine = hasHeaderLine(table, plan.mapping.dateColumn);
  std::vector<const CsvRow *> rows;
  for (size_t i = plan.headerLine ? 1 : 0; i < table.rows.size(); ++i)
    rows.push_back(&table.rows[i]);
  if (rows.empty())
    return Result::failure(Message{"The file holds no draws.", csvImportTitle});
  // An order given by the caller is taken as certain, without asking the dates; rows that do not
  // read in it fail in readDraw.
  plan.dates = order ? DateOrderChoice{*order, true} : dateOrderFor(rows, plan.mapping.dateColumn);

  // Rows are read in file order and sorted only afterwards, so the error shown is for the first
  // bad line of the file.
  for (const CsvRow *row : rows) {
    Outcome<CsvDraw> draw = readDraw(game, *row, plan.mapping, plan.dates.order);
    if (!draw.ok())
      return Result::failure(*draw.message);
    plan.newDraws.push_back(std::move(*draw.value));
  }
  // Sorting lets a file with the newest draw first be appended oldest first. It is stable so that
  // of two lines with one date the earlier stays in front: it is kept, and the later one is
  // skipped or named in the refusal.
  std::stable_sort(plan.newDraws.begin(), plan.newDraws.end(),
                   [](const CsvDraw &a, const CsvDraw &b) { return compareDates(a.date, b.date) < 0; });
  if (std::optional<Message> refused = keepNewDraws(game, plan))
    return Result::failure(*refused);
  return Result::success(std::move(plan));
}

Outcome<GameImage> appendCsvDraws(const GameView &game, const CsvImportPlan &plan) {
  // Room for the used part of the game, the new draws and five more records.
  std::optional<GameImage> copy =
      GameImage::allocate(game.usedLength() + ZEBLO_DRAW_RECORD_SIZE * (plan.newDraws.size() + 5));
  if (!copy)
    return Outcome<GameImage>::failure(appendMemoryMessage());
  std::memcpy(copy->data(), game.bytes(), game.usedLength());
  // The plan's draws are already in date order and are appended as they stand. If one is refused
  // the partly filled copy is dropped, and the game passed in is untouched.
  for (const CsvDraw &draw : plan.newDraws)
    if (std::optional<Message> refused =
            copy->appendDraw(draw.date.year, draw.date.month, draw.date.day, draw.numbers))
      return Outcome<GameImage>::failure(*refused);
  return Outcome<GameImage>::success(std::move(*copy));
}

Outcome<GameImage> emptyCopyOfGame(const GameView &game) {
  std::optional<GameImage> copy = GameImage::allocate(newGameImageSize);
  if (!copy)
    return Outcome<GameImage>::failure(newGameMemoryMessage());
  std::memcpy(copy->data(), game.bytes(), ZEBLO_GAME_HEADER_SIZE);
  // The copied header still carries the old count, but no draw records were copied with it.
  copy->header().drawCount = 0;
  return Outcome<GameImage>::success(std::move(*copy));
}

Outcome<GameImage> importCsvGame(const CsvTable &table, const CsvMapping &mapping,
                                 std::optional<DateOrder> order, std::string_view csvPath,
                                 CsvImportPlan *planOut) {
  using Result = Outcome<GameImage>;
  // Checked before the definition is filled: these bounds keep header.sets[s] within its array and
  // let the set sizes fit into uint8_t.
  if (mapping.sets.empty() || mapping.sets.size() > ZEBLO_MAX_SETS ||
      mapping.numberCount() > ZEBLO_MAX_PICKS ||
      std::any_of(mapping.sets.begin(), mapping.sets.end(), [](const auto &set) { return set.empty(); }))
    return Result::failure(
        mappingMessage("a new game takes 1 to 6 sets of numbers, at most 20 numbers in all"));
  // The definition the draws are checked against: each set its own cage, every number allowed.
  Outcome<GameImage> definition = GameImage::createNew();
  if (!definition.ok())
    return definition;
  GameHeader &header = definition.value->header();
  header.drawCount = 0;
  header.setCount = uint16_t(mapping.sets.size());
  for (size_t s = 0; s < mapping.sets.size(); ++s) {
    SetRule &rule = header.sets[s];
    // With a cage of its own each set is checked for repeats by itself, so the same number may
    // appear in two sets of one draw.
    rule.cage = uint8_t(s + 1);
    rule.drawn = uint8_t(mapping.sets[s].size());
    rule.low = 0;
    rule.high = 99;
    rule.playMin = rule.playMax = rule.drawn;
  }
  // The definition has no draws, so there is no last draw to come after, and skipped counts only
  // repeats within the file.
  Outcome<CsvImportPlan> plan = planCsvImport(definition.value->view(), table, mapping, order);
  if (!plan.ok())
    return Result::failure(*plan.message);
  if (plan.value->newDraws.empty())
    return Result::failure(Message{"The file holds no draws.", csvImportTitle});
  std::string text;
  for (const CsvDraw &draw : plan.value->newDraws)
    text += importTextLine(draw, mapping);
  // Filled once the plan has succeeded but before the text import runs, so the caller may hold a
  // plan even when the returned outcome is a failure.
  if (planOut)
    *planOut = *plan.value;
  return importGameText(text, csvPath);
}

Outcome<CsvImportPlan> planCsvText(const GameView &game, std::string_view text,
                                   const std::optional<CsvMapping> &mapping, std::optional<DateOrder> order) {
  Outcome<CsvTable> table = readCsv(text);
  if (!table.ok())
    return Outcome<CsvImportPlan>::failure(*table.message);
  // A guessed mapping gets no special treatment: planCsvImport fits it to the game like a given
  // one and may refuse it. The plan keeps copies of dates and numbers and no pointers into the
  // table, which ends with this function.
  return planCsvImport(game, *table.value, mapping ? *mapping : guessCsvMapping(*table.value, &game), order);
}

std::string csvImportSummary(const CsvImportPlan &plan) {
  // Only exactly one draw takes the singular; zero reads "0 draws added".
  size_t added = plan.newDraws.size();
  return std::to_string(added) + (added == 1 ? " draw" : " draws") + " added, " +
         std::to_string(plan.skipped) + " skipped (already in the game)";
}

} // namespace zeblo
