/*
 * Merges the draws of a CSV file into a game, or into an empty copy of it when -o names a new
 * file. The options are settled first, then the CSV text is turned into a plan against the target
 * game, and the plan is applied to give a second image in memory. That image is written only after
 * both steps succeed, and the report is printed last, so a refusal or a failed write leaves no
 * summary behind. Planning and appending must use the same target.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "gamefile/core/GameFile.h"
#include "gamefile/core/GameFileNames.h"
#include "textio/core/CsvDrawImport.h"

#include <iostream>
#include <string_view>

namespace zeblo::cli {

namespace {

// What was read: the columns, the header line and the date layout.
void printPlan(const CsvImportPlan &plan, bool dryRun) {
  // The caller prints this after the write, so the counts describe work already done, or work that
  // a dry run has tried in memory.
  std::cout << "columns " << csvMappingText(plan.mapping)
            << (plan.headerLine ? " (the first line names the columns)" : "") << '\n'
            << plan.dates.explanation() << '\n'
            << csvImportSummary(plan) << (dryRun ? " (dry run: nothing written)" : "") << '\n';
}

int runImportCsv(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  // Two positional arguments are required, the game and the CSV file; --dry-run is passed apart
  // from the others because it takes no value.
  std::optional<GameCommand> parsed =
      startGameCommand(importCsvCommand, args, {"--columns", "--dates", "-o"}, 2, exitCode, {"--dry-run"});
  if (!parsed)
    return exitCode;
  const Arguments &arguments = parsed->arguments;
  const std::string &gamePath = arguments.positional[0], &csvPath = arguments.positional[1];
  // Left empty without --columns, which tells planCsvText to work out the columns itself. The same
  // holds for order and --dates.
  std::optional<CsvMapping> mapping;
  if (std::optional<std::string> columns = arguments.option("--columns")) {
    std::string error;
    // The assignment inside the condition is intended: it stores the mapping and tests in one go
    // whether parsing succeeded.
    if (!(mapping = parseCsvMapping(*columns, error)))
      return usageError(importCsvCommand.name, "--columns: " + error);
  }
  std::optional<DateOrder> order;
  if (std::optional<std::string> dates = arguments.option("--dates"))
    if (!(order = dateOrderFromName(*dates)))
      return usageError(importCsvCommand.name, "--dates takes iso, us or dmy, not '" + *dates + "'");
  bool dryRun = arguments.flag("--dry-run");
  std::string text;
  if (!readImportInput(csvPath, csvImportTitle, text, exitCode))
    return exitCode;

  // With -o the game is only the definition of a new game that holds the file's draws.
  std::optional<std::string> output = arguments.option("-o");
  // From here on the work is done on target. Without -o the loaded game is moved into it, so
  // parsed->game must not be read after that; parsed->arguments and parsed->gameStamp stay usable.
  GameImage target;
  if (output) {
    Outcome<GameImage> empty = emptyCopyOfGame(parsed->game.view());
    if (!empty.ok())
      return refuse(*empty.message);
    target = std::move(*empty.value);
  } else
    target = std::move(parsed->game);
  Outcome<CsvImportPlan> plan = planCsvText(target.view(), text, mapping, order);
  if (!plan.ok())
    return refuse(*plan.message);
  // A new game without draws is refused, while an in-place import with nothing new goes on: it
  // skips the write, prints its report and succeeds.
  if (output && plan.value->newDraws.empty())
    return refuse(Message{"The file holds no draws.", csvImportTitle});
  // Runs in a dry run too, so a problem found while appending is reported there just as in a real
  // import.
  Outcome<GameImage> result = appendCsvDraws(target.view(), *plan.value);
  if (!result.ok())
    return refuse(*result.message);
  if (output)
    recordFileName(result.value->header(), savedGameName(*output).fileName); // as Save As names the game
  // An in-place import whose draws were all skipped leaves the game file untouched instead of
  // rewriting it with the same content.
  if (!dryRun && (output || !plan.value->newDraws.empty())) {
    // Written over the game file read above: never over changes someone made in between.
    if (!output && changedSince(gamePath, parsed->gameStamp))
      return refuse(fileChangedOnDiskRefusal(gamePath));
    GameImage &game = *result.value;
    // A failed write returns its code at once, so the report below cannot claim draws that did not
    // reach the file.
    exitCode = writeOutput(output ? *output : gamePath,
                           std::string_view(reinterpret_cast<const char *>(game.data()), game.usedLength()));
    if (exitCode != kSuccess)
      return exitCode;
  }
  printPlan(*plan.value, dryRun);
  return kSuccess;
}

} // namespace

const Command importCsvCommand{
    "import-csv", "add the draws of a CSV file to a game",
    "usage: zeblo import-csv GAME CSV [--columns MAP] [--dates iso|us|dmy] [--dry-run] [-o NEW]\n\n"
    "Adds the draws of the CSV file CSV, as lotteries publish their histories, to the game file\n"
    "GAME, which is then saved in place. Fields may be separated by commas, semicolons or tabs\n"
    "and quoted; a first line of column names is passed over. Draws whose date the game already\n"
    "holds with the same numbers are skipped; the others are sorted by date and must come after\n"
    "the game's last draw. Every draw is checked (its date, each number within its set's range,\n"
    "no number twice in a cage) and nothing is written unless the whole file is sound.\n\n"
    "  --columns MAP  the date column, then each set's columns, 1-based, for example 1;2-7;8\n"
    "                 (date in column 1, set 1 in columns 2 to 7, set 2 in column 8); one group\n"
    "                 of all the numbers is split by the game's sets. Default: the first column\n"
    "                 of dates and the columns of numbers 0 to 99 after it.\n"
    "  --dates ORDER  iso (2024-03-09), us (03/09/2024) or dmy (09.03.2024); by default the\n"
    "                 order that reads every date (day first when both do and the separator is\n"
    "                 not \"/\").\n"
    "  --dry-run      check and report, write nothing.\n"
    "  -o NEW         write a new game NEW with GAME's rules and the file's draws only; GAME\n"
    "                 stays as it is.\n\n"
    "Prints the columns and the date order it used and how many draws were added and skipped.\n",
    runImportCsv};

} // namespace zeblo::cli
